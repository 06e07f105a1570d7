/*
 * Builds the result popup that derived popups complete, and plays it as one timed show. The
 * constructor adds the pieces with their delayed actions, and `Start_Vocal` then brings the
 * content in. The bar fills to the earned share of the coin target, while `update` watches it and
 * pops a star at each mark it reaches. Derived popups add buttons through `addButton` and leave
 * through `leaveBy`, which locks taps while the last step waits.
 */
#include "hospital/ResultPopup.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Particles.h"
#include "engine/Store.h"
#include "frame/CustomActions.h"
#include "frame/FlyingReward.h"
#include "frame/Navigation.h"
#include "frame/Palette.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "hospital/LevelTexts.h"
#include "hospital/Stars.h"

namespace wardrun {
namespace {

constexpr char kCountSound[] = "coin count.mp3";
// Where the stars sit, as shares of the bar's frame. The last is drawn in from the end.
constexpr std::array<float, kMaxStars> kStarSpots{0.5, 0.75, 0.95};

// The particles are made only when the sequence gets to this step. `on` is kept as a bare pointer,
// so it must live until then; both users run the action on a child of `on`.
ActionPtr coinSparkle(Node* on, Vec2 position) {
  return call([=] { on->add(particles("SuccessCoinParticle.plist").at(position).z(100)); });
}

}  // namespace

ResultPopup::ResultPopup(const std::string& analyticsName, std::string_view title,
                         const std::string& message)
    : Popup(analyticsName) {
  content_->setAnchor(kLowAnchor);
  content_->add(sprite("SP_Popup.png").at(kWindowCentre).scaled(1.2).tagged(kStill));
  addTitle(title);
  addBar();
  addFigures();
  addCoinBoard();
  content_->add(
      label(message, {.size = 150, .color = kDarkRed, .box = {500, 100}, .outline = {kWhite, 2}})
          .at(574, 384));
  // By the next frame the derived popup has added its own pieces.
  scheduleOnce("Start_Vocal", 0, [this] { Start_Vocal(); });
  // The stars follow the bar as it is shown, which needs a look at it each frame.
  scheduleUpdate();
}

void ResultPopup::addTitle(std::string_view title) {
  Sprite* plate =
      content_->add(sprite("SP_PopupTitle.png").at(561, 589).scaled(4).hidden().tagged(kStill));
  // Narrower than the plate, whose rim would otherwise cut into long words.
  plate->add(label(MultiLanguage(title), {.size = 45, .box = {188, 50}, .outline = {kBlack, 2}})
                 .at(106, 42));
  plate->run(sequence(delay(1), show(), SoundAction("success sound.mp3"), scaleTo(0.5, 1)));
  // Between the title plate and the stars on the bar, which taller letters would touch.
  content_->add(label(MultiLanguage("Level ") + std::to_string(WhichLevel),
                      {.size = 56, .color = kDarkRed, .box = {260, 56}, .outline = {kWhite, 2}})
                    .at(568, 523));
}

void ResultPopup::addBar() {
  Sprite* frame = content_->add(sprite("SP_Progresss.png").at(569, 461));
  resultBar_ = frame->add(progressBar("SP_Progresss2.png").at(frame->centre()));
  for (int index = 0; index < kMaxStars; ++index) {
    const Vec2 spot{frame->size().width * kStarSpots[index], frame->centre().y};
    Sprite* star = frame->add(sprite("SP_Star.png").at(spot));
    earnedStars_[index] = star->add(sprite("SP_StarFill.png").at(star->centre()).scaled(0));
  }
  frame->add(sprite("SP_ProgressCoin.png").at(25, 26));

  // Multiplying first keeps the whole percent: 300 of 400 coins give 75. The lower limit of 1
  // prevents a division by zero when the target is 0.
  const int percentage = getCurLevel_GetCoin() * 100 / std::max(getCurLevel_GetCoinTarget(), 1);
  // The delay and the one second of filling end together at `kBarFilled`; the coin board counts up
  // over the same second.
  resultBar_->run(sequence(delay(kBarFilled - 1), progressTo(1, static_cast<float>(percentage))));
}

void ResultPopup::addFigures() {
  const auto addFigure = [](Node* icon, std::string text, Vec2 position, Size box = {93, 40}) {
    const LabelStyle style{
        .font = Font::kComic, .size = 45, .color = kDarkRed, .box = box, .align = Align::kLeft};
    return icon->add(label(std::move(text), style).at(position).anchored(0, 0.5));
  };

  Sprite* patients = content_->add(sprite("SP_User.png").at(334, 285));
  const auto ofTarget = [](int served) {
    return fmt::format("{}/{}", served, getCurLevel_TargetCustomer());
  };
  addFigure(patients, "0/0", {53, 26})
      ->run(sequence(delay(2), countFromTo(0.5, 0, getCurLevel_ServedCustomer(), ofTarget)));

  Sprite* coin = content_->add(sprite("SP_Coin.png").at(537, 285));
  // The coins include the tips, and the two are shown apart: 120 coins with 30 tips count up to 90
  // and 30. With 20 coins and 30 tips the fees stay at "0".
  const int tips = getCurLevel_GetTips();
  Label* fees = addFigure(coin, "0", {53, 31});
  // Thrown-away tools can leave fewer coins than there were tips.
  if (const int earned = getCurLevel_GetCoin() - tips; earned >= 0) {
    fees->run(sequence(delay(3), coinSparkle(coin, coin->centre()), countFromTo(1, 0, earned)));
  }
  addFigure(coin, "0", {58, 8}, {60, 25})
      ->run(sequence(delay(3), SoundAction(kCountSound), countFromTo(1, 0, tips)));

  addFigure(content_->add(sprite("SP_Clock.png").at(702, 285)),
            clockText(getCurLevel_RemainingTimeMin(), getCurLevel_RemainingTimeSec()), {53, 26});
}

void ResultPopup::addCoinBoard() {
  coinBoard_ = content_->add(sprite("SP_CoinScoreBord.png").at(562, 199));
  Label* total = coinBoard_->add(
      label("0", {.font = Font::kComic, .size = 45, .box = {66, 55}, .outline = {kBlack, 2}})
          .at(88, 31));
  total->run(sequence(delay(kBarFilled - 1), SoundAction(kCountSound),
                      coinSparkle(coinBoard_, {30, coinBoard_->centre().y}),
                      countFromTo(1, 0, getCurLevel_GetCoin())));
}

void ResultPopup::Start_Vocal() {
  backdrop_->run(fadeIn(0.7));
  content_->run(sequence(delay(0.5), growIn()));
  hopContent();
}

void ResultPopup::update(float /*seconds*/) {
  // A loop, as one frame can carry the bar past two marks. Counting up `poppedStars_` pops each
  // star once, and its limit is tested before it indexes the marks.
  while (poppedStars_ < kMaxStars && resultBar_->percentage() >= kStarMarks[poppedStars_]) {
    Sprite* fill = earnedStars_[poppedStars_++];
    fill->setScale(8);
    fill->run(sequence(scaleTo(0.2, 1), after(0.1, [fill] {
                         fill->add(particles("SuccessStarParticle.plist").at(fill->centre()).z(10));
                         Sound_StarFill();
                       })));
  }
}

Sprite* ResultPopup::addButton(std::string_view picture, Vec2 position, double wait,
                               std::string sound) {
  Sprite* button = content_->add(sprite(picture).at(position).scaled(0));
  button->run(sequence(delay(wait), SoundAction(std::move(sound)), growIn()));
  return button;
}

// `leave` runs only after `wait`, which gives the tap effect time to show. Derived touch handlers
// must ask `isLocked` first, or a second tap could queue a second `leave`.
void ResultPopup::leaveBy(Node* button, double wait, Callback leave) {
  ButtonSound();
  TapEffect(button);
  // Locked rather than deaf, or taps would reach the floor and its pause button.
  Touch_Method(wait + kFade);
  run(after(wait, std::move(leave)));
}

void ResultPopup::retryLevel() {
  // A retry also goes to the level map; these flags, set before the change of scene, are what sets
  // it apart from `showLevelMap`.
  store().setBool("isFromRetry", true);
  store().setBool("isFromRetrySuccess", true);
  isReplayLevel = true;
  goTo(SceneId::kLevelMap);
}

void ResultPopup::showLevelMap() {
  // An earlier retry may have left this set.
  isReplayLevel = false;
  goTo(SceneId::kLevelMap);
}

}  // namespace wardrun
