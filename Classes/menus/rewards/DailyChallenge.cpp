/*
 * Builds the day's three challenge panels, with a countdown to midnight, and pays out the finished
 * ones. Create_PlayArea lays everything out first and Start_Vocal then animates it, so the title
 * and the panels must exist by then and start at scale zero. A tap goes either to the close button
 * or to a claim plate. A claim is recorded, paid and its plate hidden in one go. Progress, targets
 * and claims come from the daily counters; the table here adds just the words, pictures and coins.
 */
#include "menus/rewards/DailyChallenge.h"

#include <fmt/core.h>

#include "engine/WallClock.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/MenuScreen.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

// The targets are `challengeTarget`'s, which the map's mark goes by too.
struct Challenge {
  // Both the English text and the key for MultiLanguage. A number in it is only words: progress is
  // measured against `challengeTarget`.
  std::string_view title;
  int coins;
  std::string_view picture;
};

// clang-format off
constexpr Challenge kChallenges[kChallengeKindCount] = {
    {"Earn 12 stars in the first 5 levels",       100, "1Earn20stars.png"},
    {"Serve 15 Patients Without Waiting Them",    150, "2Serve10Custmer.png"},
    {"Serve Particular Patient For 12 Times",     170, "3ServeCustomer.png"},
    {"Perform 25 Cashout Combo",                  80,  "5combo.png"},
    {"Get 50 Tips In A Day",                      100, "6Tips.png"},
    {"Play 3 Levels Without Losing Any Customer", 200, "7losingandcustomer.png"},
    {"Earn 25 stars in the first 10 levels",      200, "1Earn20stars.png"},
};
// clang-format on

constexpr Color kInk{112, 0, 17};
constexpr Shadow kDropShadow{kBlack, {2, -2}};
constexpr LabelStyle kHeadingStyle{
    .font = Font::kComic, .size = 60, .box = {244, 40}, .shadow = kDropShadow};
constexpr LabelStyle kCountdownStyle{.font = Font::kComic,
                                     .size = 35,
                                     .box = {150, 54},
                                     .align = Align::kLeft,
                                     .shadow = kDropShadow};
constexpr LabelStyle kTitleStyle{.size = 55, .color = kInk, .box = {180, 90}};
constexpr LabelStyle kProgressStyle{
    .font = Font::kComic, .size = 55, .color = kInk, .box = {190, 47}};
constexpr LabelStyle kCompletedStyle{
    .size = 65, .color = {120, 15, 16}, .box = {180, 50}, .outline = {{255, 255, 0}, 1}};
constexpr LabelStyle kRewardStyle{
    .font = Font::kComic, .size = 55, .box = {100, 35}, .outline = {kBlack, 1}};

}  // namespace

// Works on whole seconds of the day. At 10:30:00, 37800 of 86400 seconds are gone, so 48600 are
// left, which reads 13:30:00. At 00:00:00 it gives 24:00:00, not 00:00:00.
std::string timeUntilMidnight(const std::tm& now) {
  const int left = 24 * 3600 - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

DailyChallenge::DailyChallenge()
    : Popup("Fennimart  : DailyChallenge", Touches::kShared),
      closeButton_(addCloseButton({998, 549})) {
  Create_PlayArea();
  Start_Vocal();
}

void DailyChallenge::Create_PlayArea() {
  content_->add(sprite("DC_Popup.png").at(kWindowCentre));

  Sprite* clock = content_->add(sprite("DC_TImePanel.png").at(568, 100));
  clock->add(
      label(MultiLanguage("New Challenges in"), {.size = 55, .color = kInk, .box = {316, 39}})
          .at(116, 82));
  countdown_ = clock->add(label("", kCountdownStyle).anchored(0, 0.5).at(54, 35));
  // The label was made empty, so it is filled here rather than at the first scheduled call.
  TimerStart();
  schedule("TimerStart", 0, [this] { TimerStart(); });

  for (int slot = 0; slot < kChallengeSlots; ++slot) DailyChallengeSetInPopup(slot);

  Sprite* plate = content_->add(sprite("DC_PopupTitleBG.png").at(568, 532));
  title_ =
      plate->add(label(MultiLanguage("Daily challenges"), kHeadingStyle).at(134, 48).scaled(0));
}

// Panel centres lie 270 apart, at x 298, 568 and 838. The panel starts at scale zero for
// Start_Vocal to grow.
void DailyChallenge::DailyChallengeSetInPopup(int slot) {
  const ChallengeKind kind = dailyChallenge(slot);
  // The kind is the row number, so the table's rows must stay in the order of the kinds.
  const Challenge& challenge = kChallenges[kind];
  Sprite* panel = content_->add(sprite("DC_Popup2.png").at(298 + 270 * slot, 340).scaled(0));
  const Vec2 middle = panel->centre();
  panel->add(sprite(challenge.picture).at(middle.x + 10, panel->size().height - 60));
  panel->add(label(MultiLanguage(challenge.title), kTitleStyle).at(middle.x, middle.y - 20));

  std::string reward = std::to_string(challenge.coins);
  const int count = getIsAchievmentCompleted(kind);
  // Reaching the target exactly counts as completed: at 12 of 12 the panel says so, and the plate
  // changes from "100" to "Claim 100".
  if (const int target = challengeTarget(kind); count < target) {
    panel->add(
        label(fmt::format("{}/{}", count, target), kProgressStyle).at(middle.x, middle.y - 90));
  } else {
    // Its box ends where the title's begins, so that three lines of title never meet it.
    panel->add(label(MultiLanguage("Completed"), kCompletedStyle).at(middle.x, middle.y - 90));
    reward = MultiLanguage("Claim") + " " + reward;
  }

  Sprite* plate = panel->add(sprite("DC_CoinPanel.png").at(95, 3));
  plate->add(label(reward, kRewardStyle).at(75, 21));
  // A reward claimed earlier leaves its panel on show without a plate, just as claim() does.
  if (isChallengeClaimed(slot)) plate->setScale(0);
  panels_[slot] = panel;
  claimPlates_[slot] = plate;
}

void DailyChallenge::TimerStart() {
  countdown_->setText(timeUntilMidnight(localTime()));
}

void DailyChallenge::Start_Vocal() {
  // Anchored at the bottom edge, the content grows upwards from there.
  content_->setAnchor({0.5, 0});
  content_->run(
      sequence(backOut(scaleTo(0.3, 1.1)), call(PopupOpenSFX), elasticOut(scaleTo(0.3, 1))));
  title_->run(sequence(delay(0.2), elasticInOut(scaleTo(1, 1))));
  for (int slot = 0; slot < kChallengeSlots; ++slot) {
    // The growing time rises with the slot: 0, 0.4 and 0.8 seconds. The first panel therefore
    // appears at once after the delay, and the others finish one after another.
    panels_[slot]->run(sequence(delay(0.2), backOut(scaleTo(0.4 * slot, 1))));
  }
}

// Reports the touch as handled in every case, even while the popup is locked or when nothing was
// hit.
bool DailyChallenge::onTouchesBegan(Vec2 point) {
  if (isLocked()) return true;
  if (closeButton_->isHit(point)) {
    leave();
    return true;
  }
  for (int slot = 0; slot < kChallengeSlots; ++slot) {
    // A plate is on show for unfinished challenges too, so the hit alone is not enough to claim.
    if (claimPlates_[slot]->isHit(point) && isChallengeClaimable(slot)) claim(slot);
  }
  return true;
}

// The claim is recorded before anything is paid, so a further tap no longer finds the slot
// claimable.
void DailyChallenge::claim(int slot) {
  claimChallenge(slot);
  ButtonSound();
  Sound_CoinAdd();
  payReward(*claimPlates_[slot], Currency::kCoins, kChallenges[dailyChallenge(slot)].coins);
  // Comes after payReward, which takes the plate's place on the screen as the start of the flying
  // icons.
  claimPlates_[slot]->setScale(0);
}

void DailyChallenge::leave() {
  cancelPendingSteps();
  pressButton(closeButton_);
  Touch_Method(10);
  // The half second lets the button's press show before the content shrinks. The owner is told
  // before the popup leaves the tree, while it can still be reached from here.
  content_->run(sequence(delay(0.5), call(PopupCloseSFX), shrinkOut(), call([this] {
                           if (PopupOwner* screen = owner()) screen->returnToMainView();
                           removeFromParent();
                         })));
}

}  // namespace wardrun
