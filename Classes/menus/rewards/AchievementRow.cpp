/*
 * Builds a row of the achievement list and keeps its look in step with a copy of the achievement.
 * The constructor lays out the pieces, leaving the changing texts empty, and UpdateProgress fills
 * them in, as it does again after a claim. Whether a claim is open rests on that copy and on the
 * flag stored for the row number. The row also makes the banner that announces its completion.
 */
#include "menus/rewards/AchievementRow.h"

#include <fmt/core.h>

#include "engine/Button.h"
#include "frame/CustomActions.h"
#include "frame/Progress.h"
#include "frame/Translation.h"
#include "menus/rewards/Rewards.h"

namespace wardrun {
namespace {

// Where a star sits, as a share of the track's width, and the percentage that fills it. The two
// are set separately: 35 of 50 is 70 %, which already fills the star at three quarters of the bar.
struct Star {
  float alongBar;
  int fillsAtPercent;
};
constexpr Star kStars[] = {{0.5, 50}, {0.75, 70}, {1, 100}};

constexpr char kHolder[] = "ACV_Holder.png";
constexpr int kBannerGlobalZ = 3;
constexpr Vec2 kBannerDrop{0, -300};
constexpr Color kRed{205, 37, 23};
constexpr Outline kInkOutline{kBlack, 1};
constexpr LabelStyle kTitleStyle{.size = 40, .color = kRed, .box = {450, 50}};
constexpr LabelStyle kDiamondsStyle{
    .size = 20, .color = {0, 0, 255}, .box = {50, 50}, .outline = {kWhite, 1}};
constexpr LabelStyle kButtonStyle{
    .size = 30, .color = kRed, .box = {120, 30}, .outline = kInkOutline};
constexpr LabelStyle kCoinsStyle{
    .font = Font::kComic, .size = 30, .color = kRed, .box = {120, 30}, .outline = kInkOutline};
constexpr LabelStyle kCountStyle{
    .font = Font::kComic, .size = 50, .box = {100, 21}, .outline = kInkOutline};

// Its rays stay inside the holder, short of the rim.
Build<Sprite> trophy(Vec2 position) {
  Build<Sprite> cup = sprite("AC_Trophy.png").at(position);
  cup->add(turningRays("RecomRaysPlayArea.png", 5).at(cup->centre()).scaled(0.7));
  return cup;
}

Build<Label> bannerLine(std::string_view key, Size box) {
  return label(MultiLanguage(key), {.size = 70, .color = kRed, .box = box});
}

}  // namespace

AchievementRow::AchievementRow(int row, const Achievement& achievement)
    : Sprite(kHolder), row_(row), achievement_(achievement) {
  const Vec2 middle = centre();
  // A little lower than the top would allow, where the tallest letters keep clear of the rim.
  add(label(MultiLanguage(achievement.title), kTitleStyle).at(middle.x - 20, size().height - 28));
  add(trophy({60, middle.y - 5}));
  // Above the diamond's top point rather than on it.
  add(label(fmt::format("+{}", achievement.diamonds), kDiamondsStyle).at(148, middle.y - 4));
  diamond_ = add(sprite("SP_Diamond.png").at(140, middle.y - 35).scaled(0.7).z(1));
  addClaimButton();
  addProgressBar();
  // Has to come last, since it writes to the button, bar, stars and count made above.
  UpdateProgress(achievement);
}

void AchievementRow::addClaimButton() {
  button_ = add(button("AchivRewardBtn.png", [this] {
                  AchivHolderPressed();
                }).at(size().width - 90, centre().y));
  const Vec2 middle = button_->centre();
  button_->add(sprite("AC_BtnLine.png").at(middle));
  button_->add(sprite("AC_BtnCoin.png").at(30, 25));
  buttonText_ = button_->add(label("", kButtonStyle).at(middle.x, button_->size().height - 25));
  button_->add(label(std::to_string(achievement_.coins), kCoinsStyle).at(middle.x + 10, 25));
}

void AchievementRow::addProgressBar() {
  Sprite* track = add(sprite("AC_ProgressBack.png").at(centre() - Vec2{20, 30}));
  const Vec2 middle = track->centre();
  bar_ = track->add(progressBar("AC_ProgressFill.png").at(middle));
  track->add(sprite("AC_Imgcoin.png").at(0, middle.y));
  for (std::size_t star = 0; star < stars_.size(); ++star) {
    Sprite* socket = track->add(
        sprite("AC_StarBack.png").at(track->size().width * kStars[star].alongBar, middle.y + 2));
    stars_[star] = socket->add(sprite("AC_StarFill.png").at(socket->centre()));
  }
  count_ = track->add(label("", kCountStyle).at(90, 17));
}

void AchievementRow::UpdateProgress(const Achievement& achievement) {
  // Comes first because isClaimable() reads the member, not the parameter.
  achievement_ = achievement;
  const bool complete = achievement.isComplete();
  button_->setPicture(complete ? "AchivClaimBtn.png" : "AchivRewardBtn.png");
  buttonText_->setText(MultiLanguage(!complete ? "Reward" : isClaimable() ? "Claim" : "Achieved"));

  // Multiplying before dividing keeps the fraction, as progress / target alone is a division of
  // whole numbers and gives 0 for 35 / 50. The target must not be 0.
  const float percent = ProgressTimer::kFull * achievement.progress / achievement.target;
  bar_->setPercentage(percent);
  for (std::size_t star = 0; star < stars_.size(); ++star) {
    stars_[star]->setVisible(percent >= kStars[star].fillsAtPercent);
  }
  count_->setText(fmt::format("{}/{}", achievement.progress, achievement.target));
}

bool AchievementRow::isClaimable() const {
  return achievement_.isComplete() && !getAchievmentTaken(row_);
}

void AchievementRow::AchivHolderPressed() {
  if (!isClaimable()) return;
  TapEffect(button_);
  payReward(*button_, Currency::kCoins, achievement_.coins);
  payReward(*diamond_, Currency::kDiamonds, achievement_.diamonds);
  // From here isClaimable() is false, so another tap pays nothing, and the update below picks
  // "Achieved" instead of "Claim".
  setAchievmentTaken(row_, true);
  UpdateProgress(achievement_);
}

Build<Sprite> AchievementRow::banner() const {
  const Vec2 top{kWindowCentre.x, kWindowSize.height};
  // Subtracting the drop puts the board's top edge 300 above the screen; the first move brings it
  // down level with the screen's edge and the second takes it back.
  Build<Sprite> board = sprite(kHolder).anchored(0.5, 1).at(top - kBannerDrop).scaled(0.7);
  board->add(trophy({90, 59}));
  board->add(bannerLine("Achievement Unlock", {450, 50}).at(458, 98));
  board->add(bannerLine(achievement_.banner, {550, 35}).at(458, 37));
  // Runs after the last piece is added, as a later one would miss the global Z.
  board->forEachInDrawOrder([](Node& piece) { piece.setGlobalZ(kBannerGlobalZ); });

  board->run(sequence(delay(0.5), moveBy(0.4, kBannerDrop), delay(4), moveBy(0.3, -kBannerDrop),
                      removeSelf()));
  // A separate action, so that the sound falls within the slide, which lasts from 0.5 to 0.9
  // seconds, without holding it up.
  board->run(sequence(delay(0.75), SoundAction("shop open close popup.mp3")));
  return board;
}

}  // namespace wardrun
