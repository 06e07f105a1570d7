// The gestures of a patient who sits sideways.
#include "character/Gestures.h"

namespace wardrun {
namespace {

using enum CharacterType;
using enum Slot;

constexpr float kSwingSeconds = 0.6;
constexpr Pose kHeadDown = turn(15) + shift(0, -3);

struct Arms {
  Slot upper;
  Slot forearm;
  Slot otherUpper;
  // A far arm whose hand would rise past the chest or the chin with its forearm still behind them
  // comes forward to this draw order while it is raised.
  std::optional<int> forward;
};
constexpr Arms kLeftLeads{kHandLeftUp, kHandLeftMiddle, kHandRightUp};
constexpr Arms kRightLeads{kHandRightUp, kHandRightMiddle, kHandLeftUp};
// Over the body and under the near arm.
constexpr Arms kFarLeftLeads{kHandLeftUp, kHandLeftMiddle, kHandRightUp, 3};
constexpr Arms kFarRightLeads{kHandRightUp, kHandRightMiddle, kHandLeftUp, 3};
// Over the face too, for the hand to reach the chin, and still under the hoodie boy's near arm.
constexpr Arms kFarLeftToChin{kHandLeftUp, kHandLeftMiddle, kHandRightUp, 6};

// clang-format off
struct Lift {
  CharacterType type;
  Arms arms;
  Pose forearm;
  Pose upper = kLeadingArm;
  Pose otherUpper = kOtherArm;
  Pose face = kHeadDown;
};

constexpr Pose kDrawnBack = turn(5) + shift(-2, 3);
constexpr Lift kWatchLifts[] = {
    {kBoy1,    kLeftLeads,  shift(-3, 7)},
    {kBoy2,    kLeftLeads,  shift(-1, 3) + order(1)},
    {kGirl2,   kLeftLeads,  shift(-3, 7), kLeadingArm, kDrawnBack},
    {kGirl3,   kRightLeads, shift(-3, 7), kLeadingArm, kDrawnBack},
    {kKidBoy1, kLeftLeads,  shift(-1, 3) + order(1)},
    {kKid2,    kFarLeftLeads, shift(-3, 7), kLeadingArm, kDrawnBack},
};

constexpr Pose kHigher = turn(-15) + scale(1.01);
constexpr Lift kHandUpLifts[] = {
    {kBoy1,    kFarRightLeads, shift(2, 5)},
    {kBoy2,    kRightLeads,    shift(2, 5)},
    {kGirl2,   kFarRightLeads, kRest,       kHigher},
    {kGirl3,   kRightLeads, kRest,       kHigher},
    {kKidBoy1, kRightLeads, shift(2, 5), kLeadingArm, kOtherArm, turn(5) + shift(0, -2)},
    {kKid2,    kRightLeads, kRest,       kHigher},
};

constexpr Lift kThinkLifts[] = {
    {kBoy1,    kRightLeads, shift(-18, 10)},
    {kBoy2,    kRightLeads, shift(-18, 10)},
    {kGirl2,   kRightLeads, shift(-18, 10)},
    {kGirl3,   kRightLeads, shift(-10, 10)},
    {kKidBoy1, kRightLeads, shift(-18, 10)},
    {kKid2,    kFarLeftToChin, kRest},
};

Clip liftArm(const Lift& lift, float elbowDegrees) {
  Clip clip{kOuterPhase.end(), {
      {lift.arms.upper,      lift.upper,                                      kOuterPhase},
      {lift.arms.otherUpper, lift.otherUpper,                                 kOuterPhase},
      {kFace,                lift.face,                                       kInnerPhase},
      {lift.arms.forearm,    turn(elbowDegrees) + scale(0.95) + lift.forearm, kInnerPhase},
  }};
  // From halfway up to halfway down: it leaves the near arm's side no sooner, and its hand has not
  // yet cleared the chest.
  if (lift.arms.forward) {
    clip.add({{lift.arms.upper, order(*lift.arms.forward), kOuterPhase, kHalfway}});
  }
  return clip;
}

// Out and back twice, with a pause after each.
Track swingTwice(Slot slot, float degrees, float pause = 0) {
  constexpr float kHalf = kSwingSeconds / 2;
  return Track(slot, {{kHalf, turn(degrees)}, {kHalf, kRest}, {pause, kRest}}).times(2);
}

Clip swingInTurn(Clip clip, Slot first, Slot second, float degrees) {
  clip.seconds = 4 * kSwingSeconds;
  return clip.add({swingTwice(first, degrees, kSwingSeconds),
                   swingTwice(second, degrees, kSwingSeconds).after(kSwingSeconds)});
}
// clang-format on

}  // namespace

Clip sittingSideGesture(Gesture gesture, CharacterType type) {
  const bool restless = type == kGirl2 || type == kGirl3 || type == kKid2;
  switch (gesture) {
    case Gesture::kLookAtWatch: return liftArm(rowOf(kWatchLifts, type), -40);
    case Gesture::kHandUp: return liftArm(rowOf(kHandUpLifts, type), -20);
    case Gesture::kThink: return liftArm(rowOf(kThinkLifts, type), -100);
    case Gesture::kHandOnWaist:
      return swingInTurn({}, kLegLeftMiddle, kLegRightMiddle, -10)
          .add({
              {kHandLeftUp, turn(3) + scale(0.99) + (restless ? shift(2, 2) : kRest), kOuterPhase},
              {kHandRightUp, turn(-5) + scale(0.99), kOuterPhase},
          });
    case Gesture::kBody:
      return {2 * kSwingSeconds,
              {swingTwice(kLegLeftUp, restless ? -5 : 0), swingTwice(kLegLeftMiddle, -10),
               swingTwice(kLegRightMiddle, -10)}};
    case Gesture::kHandOnWaistWithHandAnim:
      return swingInTurn(swingInTurn({}, kLegLeftMiddle, kLegRightMiddle, -7), kHandRightUp,
                         kHandLeftUp, -7);
  }
  return {};
}

}  // namespace wardrun
