/*
 * Runs the nine-box game on a timed script: the boxes open, close and tour the grid, and then the
 * player picks. The stage decides what a tap means, and it goes to waiting whenever a box is
 * opening or the popup is leaving. The first pick pays and leads to the offer; a watched video
 * brings back picking, and the second pick pays and ends the popup. The offer's other two buttons
 * end it at once.
 */
#include "menus/rewards/DailyReward.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "frame/RewardedVideo.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/MenuScreen.h"
#include "menus/rewards/DailyRewardBox.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

// Must equal the number of prizes from getRandomValueForItems, since addBoxes reads one prize for
// each box.
constexpr int kBoxCount = 9;
using Slots = std::array<Vec2, kBoxCount>;
// clang-format off
constexpr Slots kSlots{{{358, 440}, {558, 440}, {758, 440},
                        {358, 320}, {558, 320}, {758, 320},
                        {358, 200}, {558, 200}, {758, 200}}};
// clang-format on
constexpr Vec2 kCentreSlot = kSlots[4];

constexpr char kVideoFlag[] = "Item4";
// The size at which the offer's buttons rest; bounce() has to end on it.
constexpr float kButtonScale = 1.5f;
constexpr float kOfferY = 117;
constexpr Outline kHeadingOutline{{253, 142, 0}, 2};
constexpr LabelStyle kHeadingStyle{.size = 50, .box = {250, 70}, .outline = kHeadingOutline};
// One line across the ribbon's face: a second would hang below the ribbon, behind the top boxes.
constexpr LabelStyle kTitleStyle{.size = 50, .box = {280, 40}, .outline = kHeadingOutline};
// No higher than the plate's face, so that the words keep to one line inside its rim.
constexpr LabelStyle kMissOutStyle{.size = 50, .box = {100, 28}, .outline = {kBlack, 2}};
constexpr LabelStyle kVideoStyle{.size = 50, .box = {140, 25}, .outline = {kBlack, 2}};

// Shuffles a copy, so each slot occurs exactly once and no two boxes end up in the same place.
Slots shuffledSlots() {
  Slots slots = kSlots;
  shuffle(slots);
  return slots;
}

ActionPtr tourOfAllSlots() {
  ActionList moves;
  for (const Vec2 slot : shuffledSlots()) {
    // The product is taken first and is a double, so the division keeps its fraction. Each move
    // lasts from 0.13 to 0.15 seconds, and a tour of nine from 1.17 to 1.35.
    moves.push_back(moveTo(0.13 + 0.02 * arc4random() / UINT32_MAX, slot));
  }
  return sequence(std::move(moves));
}

ActionPtr bounce() {
  return sequence(scaleTo(0.2, 1.6), scaleTo(0.2, kButtonScale));
}

}  // namespace

DailyReward::DailyReward() : Popup("wardrun : DailyReward") {
  content_->add(sprite("DailyRewardPopup.png").at(kWindowCentre));
  content_->add(label(MultiLanguage("DAILY REWARD"), kTitleStyle).at(568, 503));
  addBoxes();
  pickText_ =
      content_->add(label(MultiLanguage("PICK ANY ONE"), kHeadingStyle).at(568, 104).hidden());
  addOffer();
  EntryEffect();
}

// The prizes come grouped by currency, so the places are shuffled to mix them over the grid. A box
// keeps its index, and with it its turn to open, wherever it stands.
void DailyReward::addBoxes() {
  const std::vector<DailyPrize> prizes = getRandomValueForItems();
  const Slots slots = shuffledSlots();
  for (int index = 0; index < kBoxCount; ++index) {
    boxes_.push_back(content_->add(make<DailyRewardBox>(index, prizes[index]).at(slots[index])));
  }
}

void DailyReward::addOffer() {
  closeButton_ = content_->add(sprite("EU_CloseBTN.png").at(875, 490));
  missOutButton_ =
      content_->add(sprite("DailyRewardValueBox.png").at(382, kOfferY).scaled(kButtonScale));
  // Any lower, the words would cross the plate's rim too.
  missOutButton_->add(
      label(MultiLanguage("MISS OUT"), kMissOutStyle).at(65, missOutButton_->centre().y));
  videoButton_ =
      content_->add(sprite("DailyRewardValueBox_2.png").at(745, kOfferY).scaled(kButtonScale));
  videoButton_->add(sprite("SP_VideoIcon.png").at(20, 20).scaled(0.9));
  videoButton_->add(label(MultiLanguage("PICK ONE MORE"), kVideoStyle).at(105, 20));
  // The buttons are made now but stay hidden until afterPick() has seen the first pick.
  showOffer(false);
}

void DailyReward::showOffer(bool shown) {
  for (Sprite* button : {closeButton_, missOutButton_, videoButton_}) button->setVisible(shown);
}

void DailyReward::EntryEffect() {
  backdrop_->setOpacity(kOpaque);
  content_->setAnchor(kLowAnchor);
  content_->run(sequence(delay(0.5), call(PopupOpenSFX), growIn()));
  // Each wait counts from the step before: open at 1 second, close at 4, shuffle at 6. The last
  // box needs 0.9 seconds to open or to close, so each step is over before the next begins.
  run(sequence(after(1, [this] { OpenBoxes(); }), after(3, [this] { CloseBoxes(); }),
               after(2, [this] { ShuffleBoxes(); })));
}

void DailyReward::OpenBoxes() {
  for (DailyRewardBox* box : boxes_) box->open();
}

void DailyReward::CloseBoxes() {
  for (DailyRewardBox* box : boxes_) box->close();
}

// The tours differ in length, and each box can be picked from the end of its own. A box whose tour
// ends after a pick has been made waits for the video, as the others do.
void DailyReward::ShuffleBoxes() {
  // Set before the boxes move, yet no tap works at first: tapBox() accepts only boxes that are in
  // `toured_`, which is still empty.
  stage_ = Stage::kPicking;
  const Slots slots = shuffledSlots();
  for (int index = 0; index < kBoxCount; ++index) {
    DailyRewardBox* box = boxes_[index];
    box->run(sequence(repeat(2, tourOfAllSlots()), moveTo(0.15, kCentreSlot), delay(0.1),
                      backOut(moveTo(0.15, slots[index])), after(0.1, [this, box] {
                        toured_.push_back(box);
                        // The last box made stands for all of them here. If another has been
                        // picked by then, the prompt stays hidden.
                        if (box == boxes_.back() && stage_ == Stage::kPicking) {
                          pickText_->setVisible(true);
                        }
                      })));
  }
}

// Runs once the video has been earned. `firstPick_` stays set, which keeps that box from being
// picked again and makes the next pick the last.
void DailyReward::allowPick() {
  stage_ = Stage::kPicking;
  showOffer(false);
  pickText_->setVisible(true);
}

bool DailyReward::onTouchesBegan(Vec2 point) {
  if (stage_ == Stage::kPicking) {
    tapBox(point);
  } else if (stage_ == Stage::kOffering) {
    tapOffer(point);
  }
  return true;
}

void DailyReward::tapBox(Vec2 point) {
  for (DailyRewardBox* box : boxes_) {
    // Passes over the box already paid and those still on tour, so a tap on a moving box does
    // nothing.
    if (box == firstPick_ || std::ranges::find(toured_, box) == toured_.end() ||
        !box->isHit(point)) {
      continue;
    }
    // Set before the box opens, so that a second tap cannot open another box during the 1.5
    // seconds and more until afterPick().
    stage_ = Stage::kWaiting;
    pressButton(box);
    // The prompt goes as the lid comes off, and the prize is paid only when the plate with the
    // amount is out.
    box->open([this] { pickText_->setVisible(false); },
              [this, box] {
                box->pay();
                run(after(1.5, [this, box] { afterPick(box); }));
              });
    return;
  }
}

// The first call shows the offer; the second, after the extra pick, closes the popup without one.
void DailyReward::afterPick(const DailyRewardBox* box) {
  if (firstPick_) return ExitEffect();
  firstPick_ = box;
  stage_ = Stage::kOffering;
  showOffer(true);
}

void DailyReward::tapOffer(Vec2 point) {
  if (videoButton_->isHit(point)) {
    videoButton_->run(backOut(bounce()));
    Sound_TapSound();
    // The stage stays at offering while the video is awaited, so the player can still leave by the
    // other two buttons.
    askForVideo(*this, kVideoFlag, [this] { allowPick(); });
  } else if (missOutButton_->isHit(point)) {
    // Shows the player what the boxes not picked held; nothing is paid for them.
    OpenBoxes();
    Sound_TapSound();
    missOutButton_->run(bounce());
    leaveAfter(0.4);
  } else if (closeButton_->isHit(point)) {
    pressButton(closeButton_);
    leaveAfter(0.5);
  }
}

// Taps stop counting at once, and a video still awaited is given up, so it cannot call allowPick()
// on a popup that is leaving.
void DailyReward::leaveAfter(double seconds) {
  stage_ = Stage::kWaiting;
  stopWaitingForVideo(*this);
  run(after(seconds, [this] { ExitEffect(); }));
}

// The cards start to slide in while the popup shrinks.
void DailyReward::ExitEffect() {
  close();
  run(after(0.4, [this] {
    if (PopupOwner* screen = owner()) screen->returnToMainView();
  }));
}

}  // namespace wardrun
