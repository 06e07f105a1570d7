/*
 * Drains the fill in one action and, on a separate timer, looks at it to drop the stars.
 * starsLost_ is both the count of stars gone and the index of the next to go.
 */
#include "minigames/TimeBar.h"

#include "engine/Actions.h"
#include "engine/Particles.h"

namespace wardrun {
namespace {

struct Star {
  Vec2 offset;  // from the middle of the bar
  float lostBelow;
};

// The limits must fall from first to last, as only the next star is tested: a fill of 70 drops the
// first, and the second waits until it is under 45.
constexpr Star kStars[] = {{{119, 5}, 75}, {{-44, 5}, 45}, {{-129, 5}, 25}};

}  // namespace

TimeBar::TimeBar()
    : Sprite("TeethProgressBack.png"),
      fill_(add(progressBar("TeethProgressFill.png", {}, ProgressTimer::kFull).at(centre()))) {
  for (int i = 0; i < kStarCount; ++i) {
    emptyStars_[i] = add(sprite("TeethProgressStarEmpty.png").at(centre() + kStars[i].offset));
    fullStars_[i] = add(sprite("TeethProgressStarFull.png").at(centre() + kStars[i].offset));
  }
}

void TimeBar::start(double seconds, Callback onEmpty) {
  fill_->run(sequence(progressFromTo(seconds, ProgressTimer::kFull, 0), call(std::move(onEmpty))));
}

void TimeBar::watchStars(double interval) {
  schedule("ManageProgressBar", interval, [this] { ManageProgressBar(); });
}

void TimeBar::ManageProgressBar() {
  // The count is tested first, since an index of 3 would read past the end of kStars.
  if (starsLost_ == kStarCount || fill_->percentage() >= kStars[starsLost_].lostBelow) return;
  Sprite* socket = emptyStars_[starsLost_];
  socket->add(particles("SuccessStarParticle.plist").at(socket->centre()).z(10));
  if (starSound_) starSound_();
  fullStars_[starsLost_++]->run(
      sequence(together(scaleTo(0.7, 1.5), hop(0.7, 50)), fadeOut(0.2), scaleTo(0, 0)));
}

}  // namespace wardrun
