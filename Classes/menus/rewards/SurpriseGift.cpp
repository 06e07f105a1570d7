/*
 * Runs the surprise gift from choosing a box to collecting its prize and the offer of one more.
 * The stage moves from choosing to collecting to offering, with waiting in between while pieces
 * animate, and it alone decides what a tap can do. The chosen box animates itself and calls back
 * here for the celebration and the next offer. A video returns to choosing once; missing out
 * reveals the remaining boxes and removes the popup.
 */
#include "menus/rewards/SurpriseGift.h"

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "frame/CustomActions.h"
#include "frame/RewardedVideo.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/MenuScreen.h"
#include "menus/rewards/GiftBox.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

constexpr int kBoxCount = 4;
constexpr char kVideoFlag[] = "Item3";
constexpr float kMiddle = kWindowCentre.x;
constexpr float kOfferY = 167;
// Between the top panel and "Choose a box"; the title lies on the ribbon's face, above its tails.
constexpr Vec2 kTitlePlace{kMiddle, 551};
constexpr Vec2 kTitleOnRibbon{270, 37};
constexpr Size kTitleBox{410, 52};
// The video button's caption starts clear of its icon and ends before the button's round end.
constexpr Vec2 kVideoCaptionPlace{114, 28};
constexpr Size kVideoCaptionBox{134, 36};

// The words stand out from the buttons' bright faces, and from the map under the shade.
constexpr Outline kOutline{kBlack, 2};

// The key is translated here, so callers pass the English words.
Build<Label> caption(std::string_view key, float size, Size box) {
  return label(MultiLanguage(key), {.size = size, .box = box, .outline = kOutline});
}

// Each button keeps a pace of its own, so that the two do not beat together.
void growInAndPulse(Node* button) {
  // Between 3 and just under 6 seconds, drawn once for each call.
  const double pause = 3 + randomBelow(3000) / 1000.0;
  button->run(sequence(growIn(), forever(delay(pause), scaleTo(0.2, 1.1), scaleTo(0.2, 1))));
}

}  // namespace

// The darker shade keeps the level map's numbers from showing between the captions' letters.
SurpriseGift::SurpriseGift()
    : Popup("Fennimart  : SurpriseGift", Touches::kSwallowed, "Complete_PopupBg2.png") {
  // The pieces must exist before they are animated.
  Create_PlayArea();
  Start_Vocal();
}

void SurpriseGift::Create_PlayArea() {
  // Lower than the top edge allows, so that it stays clear of the top panel.
  Sprite* ribbon = content_->add(sprite("SurPrize_TitleRibbon.png").at(kTitlePlace));
  ribbon->add(caption("Surprise Gift!", 55, kTitleBox).at(kTitleOnRibbon));
  chooseText_ = content_->add(caption("Choose a box", 65, {400, 55}).at(kMiddle, 490));
  addBoxes();

  // Placed far above an opened box, whose z is 10, so that the box cannot cover it. Like the
  // offer's pieces, it waits at scale zero until it is needed.
  collectButton_ = content_->add(sprite("PU_USEBIG.png").at(kMiddle, 150).z(80).scaled(0));
  const Size face = collectButton_->size();
  collectButton_->add(
      caption("Tap To Collect", 65, {face.width - 15, face.height}).at(face.centre()));

  anotherText_ =
      content_->add(caption("Open another one?", 55, {405, 49}).at(kMiddle, 240).z(10).scaled(0));
  missOutButton_ = content_->add(sprite("DR_MISSOUT.png").at(kMiddle - 200, kOfferY).scaled(0));
  missOutButton_->add(caption("MISS OUT", 55, {169, 40}).at(missOutButton_->centre()));
  videoButton_ = content_->add(sprite("DR_MISSOUT.png").at(kMiddle + 200, kOfferY).scaled(0));
  videoButton_->add(sprite("SP_VideoIcon.png").at(23, 28));
  videoButton_->add(caption("PICK ONE MORE", 55, kVideoCaptionBox).at(kVideoCaptionPlace));
}

void SurpriseGift::addBoxes() {
  // Drawn once for the whole popup, so all four boxes hold the same currency: 1 to 5 diamonds or 8
  // to 15 coins each. Two boxes may hold the same amount.
  const bool diamonds = randomBelow(2) == 1;
  for (int index = 0; index < kBoxCount; ++index) {
    const Vec2 place{170 + kWindowSize.width / 4.5 * index, kWindowCentre.y + 50};
    const int amount = diamonds ? 1 + randomBelow(5) : 8 + randomBelow(8);
    boxes_.push_back(content_->add(
        make<GiftBox>(place, diamonds ? Currency::kDiamonds : Currency::kCoins, amount)));
  }
}

void SurpriseGift::Start_Vocal() {
  backdrop_->run(fadeIn(0.3));
  content_->setAnchor({0.5, 0.2});
  // Starts flat, with no height, and grows from an anchor near the bottom.
  content_->setScale(0.6, 0);
  content_->run(growIn());
  run(after(0.3, PopupOpenSFX));
}

bool SurpriseGift::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (stage_ == Stage::kChoosing) {
    tapBox(point);
  } else if (stage_ == Stage::kCollecting && hitsIdle(collectButton_, point)) {
    collect();
  } else if (stage_ == Stage::kOffering) {
    tapOffer(point);
  }
  return true;
}

void SurpriseGift::tapBox(Vec2 point) {
  for (GiftBox* box : boxes_) {
    // After a video, the box from the first pick is still on the screen but cannot be chosen
    // again.
    if (box->isOpened() || !box->isTapped(point)) continue;
    stage_ = Stage::kCollecting;
    chosen_ = box;
    Sound_TapSound();
    chooseText_->setScale(0);
    // By the time this runs, `chosen_` is set, and celebrate() finds the prize through it.
    box->open([this] { celebrate(); });
    return;
  }
}

void SurpriseGift::celebrate() {
  // The prize takes 0.3 seconds to rise, so its place is read inside the callback, just after
  // that, and the particles burst where it has arrived.
  run(after(0.32, [this] {
    add(particles("SurprizeGiftCompleteParticle.plist")
            .at(toLocal(chosen_->prize().screenBox().centre()))
            .z(100));
    audio().playEffect("box_3 (cheer).mp3");
  }));
  collectButton_->run(sequence(delay(0.7), growIn()));
}

void SurpriseGift::collect() {
  // Changed before the payment, so a second tap on the button cannot pay the prize twice.
  stage_ = Stage::kWaiting;
  audio().playEffect("after box open tap.mp3");
  pressButton(collectButton_);
  collectButton_->run(sequence(delay(0.6), backIn(scaleTo(0.3, 0))));
  Sound_CoinAdd();
  // The box sets off 0.8 seconds after the payment and the offer follows 0.5 later, about 1.3
  // seconds after the tap.
  chosen_->collect([this] { run(after(0.5, [this] { PickMoreOneOpen(); })); });
}

void SurpriseGift::PickMoreOneOpen() {
  stage_ = Stage::kOffering;
  growInAndPulse(missOutButton_);
  // Only the first pick brings the question and the video button. After the second, missing out is
  // the one choice left, so its button moves to the middle.
  if (++picks_ == 1) {
    anotherText_->run(growIn());
    growInAndPulse(videoButton_);
  } else {
    missOutButton_->setPosition({kMiddle, kOfferY});
  }
}

void SurpriseGift::tapOffer(Vec2 point) {
  if (videoButton_->isHit(point)) {
    Touch_Method(0.6);
    pressButton(videoButton_);
    // The stage stays at offering until the video is earned, so the player can still miss out in
    // the meantime.
    askForVideo(*this, kVideoFlag, [this] { PickMoreOneClose(); });
  } else if (missOutButton_->isHit(point)) {
    // The button's endless pulse would otherwise go on changing its scale during the press.
    missOutButton_->stopAllActions();
    pressButton(missOutButton_);
    MissOut();
  }
}

void SurpriseGift::PickMoreOneClose() {
  stage_ = Stage::kWaiting;
  for (Node* piece : std::initializer_list<Node*>{anotherText_, missOutButton_, videoButton_}) {
    // Ends the pulses, which never end by themselves and would work against the shrinking.
    piece->stopAllActions();
    piece->run(backIn(scaleTo(0.5, 0)));
  }
  chooseText_->run(sequence(delay(0.3), growIn()));
  // Boxes can be tapped only after a second, when the offer has shrunk away and the prompt is
  // coming back.
  run(after(1, [this] { stage_ = Stage::kChoosing; }));
}

void SurpriseGift::MissOut() {
  stage_ = Stage::kWaiting;
  // A video asked for earlier must not reopen the choice once the popup is on its way out.
  stopWaitingForVideo(*this);
  for (GiftBox* box : boxes_) {
    // Opened boxes have already shown their prizes, so three are revealed after one pick and two
    // after a second.
    if (!box->isOpened()) box->revealMissed();
  }
  run(sequence(SoundAction("4 box_1.mp3"), delay(0.3), SoundAction("4 box_last.mp3")));
  // The missed prizes take 0.7 seconds to come up, which leaves the player nearly two to look at
  // them.
  run(sequence(delay(2.5), removeSelf()));
}

}  // namespace wardrun
