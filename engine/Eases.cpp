// The curves that bend an action's time.
#include <cmath>
#include <numbers>

#include "engine/Actions.h"

namespace wardrun {
namespace {

using std::numbers::pi;
using Curve = std::function<double(double)>;

// Runs another action under bent time. Both have the same duration, and only the time given to a
// seek differs, which may lie before 0 or past the end where a curve overshoots.
class Ease : public Action {
 public:
  Ease(ActionPtr inner, Curve curve)
      : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

 private:
  void onStart() override { inner_->start(target()); }

  void onSeek(double time) override {
    // The ends skip the curve because it need not hit them: `elasticOut` can be a thousandth off
    // at t = 1, and `Sequence` tests for its exact duration. A duration of 0 must not reach the
    // division.
    const bool atEitherEnd = time == 0 || time == duration() || duration() == 0;
    inner_->seek(atEitherEnd ? time : curve_(time / duration()) * duration());
  }

  void onStop() override { inner_->stop(); }

  ActionPtr inner_;
  Curve curve_;
};

ActionPtr ease(ActionPtr action, Curve curve) {
  return std::make_unique<Ease>(std::move(action), std::move(curve));
}

// These make the back curves overshoot by a tenth.
constexpr double kPull = 1.70158;
// Each half of `backInOut` is halved, so this pull has to overshoot by a fifth to leave a tenth.
constexpr double kPullBothWays = kPull * 1.525;

// Below 0 until t = pull / (pull + 1), about 0.63 for `kPull`, then up to 1.
double pullBack(double t, double pull) {
  return t * t * ((pull + 1) * t - pull);
}

// A fall and three ever smaller rebounds, all arcs of one parabola.
double bounce(double t) {
  // The fall takes 1 unit and the rebounds 1, 0.5 and 0.25. Each arc is 1 at `peakAt` plus or
  // minus `halfWidth`, so the pieces join; the first rebound dips to 1 - 0.25 = 0.75.
  constexpr double kSpan = 2.75;
  const auto arc = [x = t * kSpan](double peakAt, double halfWidth) {
    return 1 + (x - peakAt) * (x - peakAt) - halfWidth * halfWidth;
  };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5, 0.5);
  if (t < 2.5 / kSpan) return arc(2.25, 0.25);
  return arc(2.625, 0.125);
}

}  // namespace

ActionPtr backIn(ActionPtr action) {
  return ease(std::move(action), [](double t) { return pullBack(t, kPull); });
}

ActionPtr backOut(ActionPtr action) {
  return ease(std::move(action), [](double t) { return 1 - pullBack(1 - t, kPull); });
}

ActionPtr backInOut(ActionPtr action) {
  return ease(std::move(action), [](double t) {
    return t < 0.5 ? pullBack(2 * t, kPullBothWays) / 2
                   : 1 - pullBack(2 - 2 * t, kPullBothWays) / 2;
  });
}

ActionPtr elasticOut(ActionPtr action, double period) {
  return ease(std::move(action), [period](double t) {
    // The swing halves with every tenth of the duration. `period` is the share of the duration
    // that one swing takes, and must not be 0.
    return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
  });
}

ActionPtr elasticInOut(ActionPtr action, double period) {
  return ease(std::move(action), [period](double t) {
    // Goes from 1 down to 0 and back. In the middle `swing` is 0.5, so the halves meet there.
    const double fromMiddle = std::abs(2 * t - 1);
    const double swing = std::exp2(-10 * fromMiddle) * std::cos(2 * pi * fromMiddle / period) / 2;
    return t < 0.5 ? swing : 1 - swing;
  });
}

ActionPtr bounceOut(ActionPtr action) {
  return ease(std::move(action), bounce);
}

ActionPtr sineOut(ActionPtr action) {
  return ease(std::move(action), [](double t) { return std::sin(t * pi / 2); });
}

}  // namespace wardrun
