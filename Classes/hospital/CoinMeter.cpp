/*
 * Shows the coin count as a number and as a bar, and decides which stars are earned. `advanceTo`
 * moves the bar and, once it has arrived, `fillReachedStars` compares it with the marks. The star
 * count therefore trails the call by 0.2 seconds.
 */
#include "hospital/CoinMeter.h"

#include "engine/Actions.h"
#include "engine/Particles.h"
#include "frame/Sounds.h"
#include "hospital/Stars.h"

namespace wardrun {

CoinMeter::CoinMeter() : Sprite("PA_TopPanel_CP_BG.png") {
  setStill(true);
  coinBar_ = add(progressBar("PA_TopPanel_CP_ProgressFill.png").at(centre()).z(3));
  icon_ = add(sprite("PA_TopPanel_CP_CoinUPCoin.png").at(-7, 17).z(4));
  label_ = add(label("0", {.size = 25, .outline = {kBlack, 1}}).at(26, 18).anchored(0, 0.5).z(10));
  for (int star = 0; star < kMaxStars; ++star) {
    // The marks are percentages of the bar's width: on a bar 200 wide, a mark of 50 lies at x =
    // 100.
    const Vec2 spot{coinBar_->size().width * kStarMarks[star] / 100, coinBar_->centre().y};
    Sprite* mark = coinBar_->add(sprite("PA_TopPanel_CP_StarBG.png").at(spot).z(6));
    starFills_[star] =
        mark->add(progressBar("PA_TopPanel_CP_StarFill.png").at(mark->centre()).z(3));
  }
}

void CoinMeter::showCoins(int coins) {
  label_->setText(std::to_string(coins));
}

void CoinMeter::advanceTo(float percentage) {
  coinBar_->run(sequence(progressTo(0.2, percentage), call([this] { fillReachedStars(); })));
}

int CoinMeter::earnedStars() const {
  return earnedStars_;
}

void CoinMeter::shakeIcon(double seconds, int hops, int flips) {
  // One flip mirrors the icon and turns it back in 0.1 seconds, so five flips last as long as a
  // half-second jump.
  icon_->run(together(jumpBy(seconds, {}, 3, hops),
                      repeat(flips, scaleTo(0.05, -1, 1), scaleTo(0.05, 1, 1))));
}

void CoinMeter::fillReachedStars() {
  // `earnedStars_` is also the index of the next star, so the marks have to rise from first to
  // last. One long advance can fill several stars.
  while (earnedStars_ < kMaxStars && coinBar_->percentage() >= kStarMarks[earnedStars_]) {
    // Counted before the animation starts, so that a further advance does not fill the same star
    // again.
    ProgressTimer* fill = starFills_[earnedStars_++];
    const auto sparkle = [mark = fill->parent()] {
      mark->add(particles("SuccessStarParticle.plist").at(mark->centre()).z(10));
      Sound_StarFill();
    };
    fill->run(sequence(progressTo(0.5, ProgressTimer::kFull), scaleTo(0.2, 1.5), call(sparkle),
                       scaleTo(0.2, 1)));
  }
}

}  // namespace wardrun
