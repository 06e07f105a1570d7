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
};
constexpr Arms kLeftLeads{kHandLeftUp, kHandLeftMiddle, kHandRightUp};
constexpr Arms kRightLeads{kHandRightUp, kHandRightMiddle, kHandLeftUp};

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
    {kKid2,    kLeftLeads,  shift(-3, 7), kLeadingArm + order(3), kDrawnBack},
};

constexpr Pose kHigher = turn(-15) + scale(1.01);
constexpr Lift kHandUpLifts[] = {
    {kBoy1,    kRightLeads, shift(2, 5), kLeadingArm + order(3)},
    {kBoy2,    kRightLeads, shift(2, 5)},
    {kGirl2,   kRightLeads, kRest,       kHigher},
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
    {kKid2,    kLeftLeads,  kRest},
};

Clip liftArm(const Lift& lift, float elbowDegrees) {
  return {kOuterPhase.end(), {
      {lift.arms.upper,      lift.upper,                                      kOuterPhase},
      {lift.arms.otherUpper, lift.otherUpper,                                 kOuterPhase},
      {kFace,                lift.face,                                       kInnerPhase},
      {lift.arms.forearm,    turn(elbowDegrees) + scale(0.95) + lift.forearm, kInnerPhase},
  }};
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
