/*
 * Keeps the running figures of one level, shows them and hands over the result. Targets and time
 * have to be set before the timer starts. A payment or bonus first appears as rising text and
 * flying coins; only the callback of their landing reaches `IncreaseCoinProgress`, which raises
 * the count and moves the `CoinMeter`. The meter alone says how many stars are earned. `stopTimer`
 * copies everything into the current level's stored figures, so coins that land later are not in
 * that copy.
 */
#include "hospital/CommonPlayAreaTopPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "frame/FlyingReward.h"
#include "frame/HospitalData.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "hospital/CoinMeter.h"
#include "hospital/LevelFloor.h"
#include "hospital/LevelTexts.h"
#include "hospital/Stars.h"

namespace wardrun {
namespace {

constexpr char kTimer[] = "Timer";
constexpr char kStripPicture[] = "PA_TopPanel_BG.png";
// In the space of this layer, to which the flying coins are added, and not in that of the strip,
// which holds the meter. It has to follow if either is moved.
constexpr Vec2 kCoinFlyTarget{407, 612};
// At or below this patience a tip is still paid, but is neither shown nor doubled.
constexpr float kGrudgingPatience = 20;

// A figure is as wide as its plate at the sizes first thought of, and would touch its ends.
constexpr LabelStyle kPatientsStyle{.size = 22, .outline = {kBlack, 2}};
constexpr LabelStyle kTimeStyle{.size = 21, .outline = {kBlack, 2}};
// The middles of the plates, in the spaces of the patients' and the clock's pictures.
constexpr Vec2 kPatientsMiddle{19, -9};
constexpr Vec2 kTimeMiddle{38, 30};
constexpr LabelStyle kTipsStyle{.size = 30, .color = {7, 108, 195}, .outline = {kWhite, 2}};

struct Praise {
  std::string_view text;
  Color color;
};

// In the order of `Word`. The plain ones also lend their colours to payments.
constexpr int kPlainPraises = 4;
constexpr Praise kPraises[] = {
    {"Quick!", {0, 255, 0}},     {"Nice!", {119, 209, 248}},      {"Cool!", {240, 147, 63}},
    {"Great!", {209, 203, 125}}, {"Combo!", {147, 250, 43, 252}},
};

// Draws anew on each call and leaves out "Combo!", which lies beyond the first four.
const Praise& randomPraise() {
  return kPraises[randomBelow(kPlainPraises)];
}

// Lasts 1.2 seconds: the growth takes the first half of the one-second rise, and the fade follows.
ActionPtr riseAndFade() {
  return sequence(together(bounceOut(scaleTo(0.5, 1)), moveBy(1, {0, 50})), fadeOut(0.2));
}

// The two labels of a figure meet at one point. That lies as far right of the plate's middle as
// puts a figure of zeros, whose first part is the wider, in the middle.
void centreFigure(Label& first, Label& second, Vec2 middle) {
  // Needs the first label anchored at its right end and the second at its left. With widths 40 and
  // 30 they meet 5 right of the middle, and the figure reaches 35 to either side.
  const Vec2 meeting = middle + Vec2{(first.size().width - second.size().width) / 2, 0};
  first.setPosition(meeting);
  second.setPosition(meeting);
}

Build<Label> flatText(std::string text, const LabelStyle& style, Vec2 position) {
  // Starts without height, so that the text stays unseen until `riseAndFade` opens it, even
  // through a delay.
  Build<Label> words = label(std::move(text), style).scaled(0.5, 0);
  // Some chairs stand at the very edge of the screen.
  const float half = words->centre().x;
  // A text 160 wide asked for at x = 50 moves to 80. If a text is wider than the window the two
  // bounds cross, which `std::clamp` does not allow; here the right-hand bound wins.
  words->setPosition({std::min(std::max(position.x, half), kWindowSize.width - half), position.y});
  return words;
}

}  // namespace

CommonPlayAreaTopPanel::CommonPlayAreaTopPanel() {
  strip_ = add(
      sprite(kStripPicture).at(kWindowCentre.x, kWindowSize.height).anchored(0.5, 1).z(1).still());
  meter_ = strip_->add(make<CoinMeter>().at(297, 45).z(2));

  strip_->add(sprite("PA_TopPanel_CustomerBGPanel.png").at(66, 53).z(2).still());
  Sprite* patients = strip_->add(sprite("PA_TopPanel_CustomerBG.png").at(63, 59).z(2).still());
  servedLabel_ = patients->add(label("00/", kPatientsStyle).anchored(1, 0.5));
  targetLabel_ = patients->add(label("00", kPatientsStyle).anchored(0, 0.5));
  // Done only here, with zeros in place. Later texts grow away from the same meeting point, so the
  // slash stays where it is.
  centreFigure(*servedLabel_, *targetLabel_, kPatientsMiddle);

  Sprite* clock = strip_->add(sprite("PA_TopPanel_TimerBG.png").at(508, 56).z(2).still());
  minutesLabel_ = clock->add(label("00:", kTimeStyle).anchored(1, 0.5));
  secondsLabel_ = clock->add(label("00", kTimeStyle).anchored(0, 0.5));
  centreFigure(*minutesLabel_, *secondsLabel_, kTimeMiddle);
}

// Repeats the placement that the constructor gives the strip, hung by the middle of its upper
// edge, and has to change along with it. The sprite is made only to learn the picture's size.
Rect CommonPlayAreaTopPanel::area() {
  const Size size = Sprite(kStripPicture).size();
  return {kWindowCentre.x - size.width / 2, kWindowSize.height - size.height, size.width,
          size.height};
}

void CommonPlayAreaTopPanel::setCustomerTarget(int target) {
  customerTarget_ = target;
  targetLabel_->setText(twoDigits(target));
}

void CommonPlayAreaTopPanel::setTimer(int minutes, int seconds) {
  timerMinutes_ = minutes;
  // Sixty is let through, so one minute can be given as 0:60; the first tick makes it 0:59.
  timerSeconds_ = std::min(seconds, 60);
  showTime();
}

// The time has to be set by now: from 0:00 the first tick ends the level.
void CommonPlayAreaTopPanel::ActivateTopPanel() {
  schedule(kTimer, 1, [this] { Timer(); });
}

void CommonPlayAreaTopPanel::stopTimer() {
  setAllStatus();
  unschedule(kTimer);
}

void CommonPlayAreaTopPanel::Timer() {
  // From 1:00 the seconds drop to -1, and a minute is turned into 0:59. 0:00 is still shown for a
  // full second; the tick after it ends the time.
  if (--timerSeconds_ < 0) {
    if (timerMinutes_ <= 0) {
      // The floor is told before the result is stored, so whatever its callback changes in this
      // panel is still included.
      if (auto* floor = ancestor<LevelFloor>()) floor->TimerOverCallback();
      stopTimer();
      return;
    }
    --timerMinutes_;
    timerSeconds_ = 59;
  }
  showTime();
}

void CommonPlayAreaTopPanel::showTime() {
  minutesLabel_->setText(twoDigits(timerMinutes_) + ":");
  secondsLabel_->setText(twoDigits(timerSeconds_));
}

void CommonPlayAreaTopPanel::setAllStatus() const {
  setCurLevel_RemainingTime(timerMinutes_, timerSeconds_);
  setCurLevel_GetCoin(coinCount_);
  setCurLevel_TargetCustomer(customerTarget_);
  setCurLevel_ServedCustomer(servedCount_);
  setCurLevel_GetTips(tipsTotal_);
  setCurLevel_GetCoinTarget(coinTarget_);
  // Taken from the meter and not worked out from the coins, so a star once filled counts even if
  // coins have been taken away since.
  const int stars = meter_->earnedStars();
  const auto coins = starCoins(stars, coinCount_, coinTarget_);
  // Stars are numbered from 1, the array from 0.
  for (int star = 1; star <= kMaxStars; ++star) setCurLevel_GetPerStarCoin(star, coins[star - 1]);
  setCurLevel_GetStar(stars);
  logDebug("\n\ngetCurLevel_GetPerStar1Coin() : {}", getCurLevel_GetPerStarCoin(1));
  logDebug("getCurLevel_GetPerStar2Coin() : {}", getCurLevel_GetPerStarCoin(2));
  logDebug("getCurLevel_GetPerStar3Coin() : {}", getCurLevel_GetPerStarCoin(3));
  logDebug("getCurLevel_GetStar() : {}\n\n", getCurLevel_GetStar());
}

void CommonPlayAreaTopPanel::AddCoinToPanel(int coins, Vec2 position, float patience, int tips) {
  logDebug("AddCoinToPanel Coin : {}", coins);
  logDebug("AddCoinToPanel Tips : {}", tips);
  // With patience 50, 100 coins and 10 tips under `kDoubleTips` bring 120, and `tipsTotal_` grows
  // by 20. With patience 15 they bring 110, and `tipsTotal_` stays as it is.
  if (patience > kGrudgingPatience && tips > 0) {
    if (getPowerUpGoingToUse() == kDoubleTips) tips *= 2;
    tipsTotal_ += tips;
    addRisingText(fmt::format("+{} {}", tips, MultiLanguage("Tips")), kTipsStyle, position, 0.8);
  }
  burstCoins(*this, position);
  addRisingText(fmt::format("+{}", coins),
                {.size = 40, .color = randomPraise().color, .outline = {kBlack, 2}}, position, 0.2);
  // The sum is fixed here, after any doubling, but is added only on the last landing.
  flyReward(*this, {.from = position,
                    .to = kCoinFlyTarget,
                    .onTakeOff = Sound_CoinGo,
                    .onFirstLanding = [this] { meter_->shakeIcon(0.5, 3, 5); },
                    .onLastLanding = [this, sum = coins + tips] { IncreaseCoinProgress(sum); }});
  AddComputerCoin({Running_View == kDentist ? 50 : 1084, 130});
}

void CommonPlayAreaTopPanel::addRisingText(std::string text, const LabelStyle& style, Vec2 position,
                                           double wait) {
  add(flatText(std::move(text), style, position).z(kRewardZ))
      ->run(sequence(delay(wait), riseAndFade(), removeSelf()));
}

// Only for show: it adds nothing to the count. Its two turns of a second each fill the two-second
// rise.
void CommonPlayAreaTopPanel::AddComputerCoin(Vec2 position) {
  Sprite* coin = add(sprite("PA_TopPanel_CP_CoinUPCoin.png").at(position).scaled(0).z(kRewardZ));
  add(particles("SingleCoinParticleSmall.plist").at(position).z(kRewardZ));
  coin->run(sequence(bounceOut(scaleTo(0.3, 0.7)),
                     together(moveBy(2, {0, 20 + randomBelow(20)}),
                              repeat(2, scaleTo(0.5, -0.7, 0.7), scaleTo(0.5, 0.7, 0.7))),
                     fadeOut(0.2), removeSelf()));
}

void CommonPlayAreaTopPanel::AddAppriciationCoin(int amount, Vec2 position, int word) {
  Sound_ExtraCoinAdd();
  // Words count from 1, so `kCombo`, 5, takes entry 4. `kAnyPraise` is 6 and has no entry, so it
  // has to be caught first.
  const Praise praise =
      word == kAnyPraise ? Praise{randomPraise().text, kWhite} : kPraises[word - 1];
  Label* text = add(flatText(fmt::format("{} +{}", MultiLanguage(praise.text), amount),
                             {.size = 30, .color = praise.color, .outline = {kBlack, 2}}, position)
                        .z(1000));
  text->add(particles("SmallTextParticle.plist").at(text->centre()).z(100));
  // The coin sets off when the text has gone, 1.2 seconds after the call, and is counted 0.6
  // seconds after that.
  const auto pay = [this, amount, position] { flyBonusCoin(amount, position + Vec2{0, 50}); };
  text->run(sequence(riseAndFade(), call(pay), removeSelf()));
}

void CommonPlayAreaTopPanel::flyBonusCoin(int amount, Vec2 position) {
  Sprite* coin = add(sprite(kCoinPicture).at(position).z(kRewardZ));
  addTrail(*coin);
  Sound_CoinGo();
  const auto land = [this, amount] {
    Sound_StarGoInPanel();
    IncreaseCoinProgress(amount);
    meter_->shakeIcon(0.2, 1, 1);
  };
  // Growing and shrinking together take the half second of the flight. `land` runs before the coin
  // is removed.
  coin->run(
      sequence(together(moveTo(0.5, kCoinFlyTarget), sequence(scaleTo(0.2, 2), scaleTo(0.3, 0.5))),
               fadeOut(0.1), call(land), removeSelf()));
}

void CommonPlayAreaTopPanel::IncreaseCoinProgress(int amount) {
  coinCount_ += amount;
  // Divides by the target, which starts at 0, so `setCoinTarget` has to come before the first
  // coins. 150 coins of 600 give 25 per cent.
  meter_->advanceTo(static_cast<float>(coinCount_ * 100) / static_cast<float>(coinTarget_));
  meter_->showCoins(coinCount_);
}

void CommonPlayAreaTopPanel::DecreseCoinInpanel(int amount) {
  if (coinCount_ > 0) coinCount_ -= amount;
  meter_->showCoins(coinCount_);
}

void CommonPlayAreaTopPanel::IncreaseCustomerCount() {
  // Keeps the count from passing the target, which the equality in `checkIsAllCustomerServed`
  // relies on.
  if (servedCount_ >= customerTarget_) return;
  AppriciationTHANKYOU();
  ++servedCount_;
  currentHospital().incGlobalCompletePatientCount();
  servedLabel_->setText(twoDigits(servedCount_) + "/");
}

bool CommonPlayAreaTopPanel::checkIsAllCustomerServed() const {
  // Before a target is set both numbers are 0; the first test keeps that from passing for a
  // finished level.
  return servedCount_ > 0 && servedCount_ == customerTarget_;
}

}  // namespace wardrun
