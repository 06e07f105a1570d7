// The gestures of somebody who stands and faces the player.
#include "character/Gestures.h"

#include <optional>
#include <utility>

namespace wardrun {
namespace {

using enum CharacterType;
using enum Slot;

// The doctor's hair does not hang from her face, so it has to follow.
void addHeadTilt(Clip& clip, CharacterType type, Timing timing) {
  clip.add({{kFace, turn(-7), timing}});
  if (type == kDoctor) clip.add({{kHair, turn(-7), timing}});
}

// A forearm that bends over its upper arm comes in front of it only halfway there, for the elbow of
// an arm that is still about straight to stay closed.
void addForearm(Clip& clip, Slot forearm, Pose pose, Timing timing) {
  // Takes the order out of the pose, because a gliding track would hold it from the start to the
  // end of its timing. The turn, shift and any flip stay in the first track.
  const std::optional<int> z = std::exchange(pose.z, std::nullopt);
  clip.add({{forearm, pose, timing}});
  // With kInnerPhase the forearm sets out at 0.3 and arrives at 0.6, so the order comes in at
  // 0.45. It goes again at 2.05, halfway through the return from 1.9 to 2.2.
  if (z) clip.add({{forearm, order(*z), timing, kHalfway}});
}

// clang-format off

// Looking at the watch, or with the forearm further up, lost in thought.
struct WatchArm {
  // The key by which rowOf finds the row. It does not handle a missing type, so a type must have a
  // row in each table that motionOf can lead it to.
  CharacterType type;
  Pose forearm;
  Pose hand;
};

constexpr WatchArm kWatchArms[] = {
    {kBoy1,    turn(100) + scale(0.95) + shift(6, 0),             kFlip},
    {kBoy2,    turn(100) + shift(5, 0),                           kFlip},
    {kGirl2,   turn(100) + scale(0.95) + shift(2, -2) + order(1), kFlip + order(1)},
    {kGirl3,   turn(100) + scale(0.95) + shift(4, -2),            kFlip},
    {kKidBoy1, turn(70)  + scale(0.95) + shift(2, -2),            kFlip + shift(2, 2)},
    {kKid2,    turn(100) + scale(0.95) + shift(4, 4) + order(1),  kFlip + order(1)},
    {kDoctor,  turn(100) + scale(0.95) + shift(2, 4),             kFlip},
};
// Added to a forearm of the table above: 100 + 70 gives 170 degrees. Its order replaces that of
// the row, as the right side of a sum wins.
constexpr Pose kFurtherUp = turn(70) + order(1);

// Lasts 2.5 seconds, the length of the outer phase. The forearm, face and hand move from 0.3 to
// 2.2, while the upper arms are held, so the arm unfolds and folds in order. With the default
// kRest the forearm's pose is the table's own.
Clip lookAtWatch(CharacterType type, Pose further = kRest) {
  const WatchArm& arm = rowOf(kWatchArms, type);
  // The hand's flip snaps on at 0.3 and off at 2.2 instead of gliding. For kGirl3 a second track
  // shifts the hand and ends with the outer phase at 2.5; for the others the whole figure rises by
  // 1 instead.
  Clip clip{kOuterPhase.end(), {
      {kHandRightUp,     kLeadingArm, kOuterPhase},
      {kHandLeftUp,      kOtherArm,   kOuterPhase},
      {kFace,            kLookDown,   kInnerPhase},
      {kHandRightDown,   arm.hand,    kInnerPhase, kThroughout},
      type == kGirl3 ? Track(kHandRightDown, shift(4, 0), {0.3, 0.3, 1.6, 0.3})
                     : Track(kRoot,          shift(0, 1), kInnerPhase),
  }};
  addForearm(clip, kHandRightMiddle, arm.forearm + further, kInnerPhase);
  return clip;
}

// Both hands up.
struct RaisedForearm {
  Pose hand;
  // Shifts the forearm in a track apart from its turn, so that it can snap or glide on a span of
  // its own while the turn glides.
  Pose elbow;
  Span elbowSpan;
  // Shared by the forearm and the hand, so that both turn over at the same moment.
  Span flipSpan;
};

struct RaisedForearms {
  CharacterType type;
  RaisedForearm right;
  RaisedForearm left;
};

constexpr RaisedForearms kRaisedForearms[] = {
    //         hand                       elbow           its span       the flips' span
    {kBoy1,   {turn(50)  + shift(-3, -4), shift(-5, -3),  kUntilLeaving, kWhileThere},
              {turn(-50) + shift(-2, 1),  shift(0.5, -7), kSnappingBack, kUntilLeaving}},
    {kBoy2,   {turn(50)  + shift(-3, 0),  shift(0, -5),   kThroughout,   kThroughout},
              {turn(-50) + shift(3, 0),   shift(0.5, -7), kSnappingBack, kUntilLeaving}},
    {kGirl2,  {turn(50)  + shift(-3, 0),  shift(0, -5),   kThroughout,   kThroughout},
              {turn(-50) + shift(3, 0),   shift(0.5, -7), kStaying,      kThroughout}},
    {kGirl3,  {turn(30),                  shift(0, -5),   kThroughout,   kThroughout},
              {turn(-20),                 shift(0.5, -5), kStaying,      kThroughout}},
    {kKid2,   {turn(90)  + shift(-5, 0),  shift(2, 2),    kThroughout,   kOnceThere},
              {turn(-50) + shift(6, 0.5), kRest,          kThroughout,   kOnceThere}},
    {kDoctor, {turn(50)  + shift(-4, 0),  shift(-3, -2),  kThroughout,   kThroughout},
              {turn(-50) + shift(4, -3),  shift(2, -1),   kThroughout,   kThroughout}},
};

// The caller's timing sets both the tracks and the length of the clip, so a slower one, such as
// the 3.1 seconds that kGirl3 gets for kBody, is not cut.
Clip bothHandsUp(CharacterType type, Timing timing) {
  Clip clip{timing.end(), {
      {kFace,        turn(5),                                            timing},
      {kHandRightUp, turn(-25) + scale(0.99),                            timing},
      {kHandLeftUp,  type == kDoctor ? turn(25) + scale(0.99) : turn(20), timing},
      {kLegRightUp,  turn(7),                                            timing},
  }};
  // Three tracks on the forearm and two on the hand add up to one pose. They are apart because a
  // track has one span, and the turn, the elbow's shift and the flip may each need another.
  const auto raise = [&](Slot forearm, Slot hand, float degrees, const RaisedForearm& how) {
    clip.add({
        {forearm, turn(degrees), timing},
        {forearm, how.elbow,     timing, how.elbowSpan},
        {forearm, kFlip,         timing, how.flipSpan},
        {hand,    how.hand,      timing},
        {hand,    kFlip,         timing, how.flipSpan},
    });
  };
  const RaisedForearms& arms = rowOf(kRaisedForearms, type);
  // The right forearm turns by -120 and the left by 120; what else differs between the sides comes
  // from the row.
  raise(kHandRightMiddle, kHandRightDown, -120, arms.right);
  raise(kHandLeftMiddle,  kHandLeftDown,  120,  arms.left);
  return clip;
}

// One hand to the chin.
struct ThinkingArm {
  CharacterType type;
  // Applies to width and height alike; 1 leaves the upper arm at its own size.
  float upperScale;
  Pose forearm;
  Pose hand;
};

// Goes with the rows whose upper arm shrinks to 0.8. The product 0.8 × 1.2375 is 0.99, so change
// the two numbers together.
constexpr Pose kTowardsThePlayer = scale(1.2375) + order(1);
// kGirl3 and the doctor have no rows, as motionOf gives them other clips for the gestures that end
// here.
constexpr ThinkingArm kThinkingArms[] = {
    {kBoy1,    1,   turn(140) + shift(4, -1),                     shift(-5, 3)},
    {kBoy2,    0.8, turn(170) + shift(2, -5) + kTowardsThePlayer, shift(-5, 3) + order(1)},
    {kGirl2,   0.8, turn(170) + shift(2, -5) + kTowardsThePlayer, shift(-5, 3) + order(1)},
    {kKidBoy1, 0.8, turn(120) + shift(2, -5) + kTowardsThePlayer, shift(5, 3)  + order(1)},
    {kKid2,    0.8, turn(170) + shift(2, 5)  + kTowardsThePlayer, shift(-5, 3) + order(1)},
};

// All in one phase of 1.9 seconds. The flips are part of gliding poses and so hold from the first
// moment to the last.
Clip handToChin(CharacterType type) {
  const ThinkingArm& arm = rowOf(kThinkingArms, type);
  Clip clip{kLongHold.end(), {
      {kHandRightUp,     turn(-20) + scale(arm.upperScale), kLongHold},
      {kHandRightDown,   arm.hand + kFlip,                  kLongHold},
      {kFace,            turn(7),                           kLongHold},
  }};
  // The flip stays with the glide, while an order in the row waits until the forearm is halfway
  // up.
  addForearm(clip, kHandRightMiddle, arm.forearm + kFlip, kLongHold);
  return clip;
}

// The right hand on the hip. The upper arm turns about the top of its sleeve, which sweeps over the
// collar, so the arm goes under the collar that is drawn over the body. Those whose arms are built
// behind the body keep them there.
struct HipArm {
  CharacterType type;
  float upperDegrees;
  // Added to a turn of 90 degrees that armOnHip gives to everyone, so the rows hold just the shift
  // and the order.
  Pose forearm;
  // The forearm's flip has a track of its own: kThroughout turns it over at the start, kOnceThere
  // when the arm has arrived.
  Span forearmFlip;
  Pose hand;
  // Left out where the arm should keep the order it was built with, as for kKid2.
  Pose upperOrder = kRest;
};

// Just over an adult's body, or a child's, and so under the collar that is drawn over it.
constexpr Pose kUnderTheCollar = order(3);
constexpr Pose kUnderAChildsCollar = order(4);
constexpr Pose kUnderHerCollar = order(4);  // and over her skirt, on which the hand rests
// kGirl3 has no row here, nor in the two tables of the raised left arm below; motionOf has her
// look at the watch for these gestures.
constexpr HipArm kHipArms[] = {
    {kBoy1,    -45, shift(6, 2),            kOnceThere,  shift(-5, 3),            kUnderTheCollar},
    {kBoy2,    -55, shift(3, 0) + order(1), kThroughout, shift(-5, 3) + order(1), kUnderTheCollar},
    {kGirl2,   -55, shift(3, 0),            kThroughout, shift(-5, 3) + order(1), kUnderHerCollar},
    {kKidBoy1, -35, shift(3, 0) + order(1), kThroughout, shift(4, 3)  + order(1), kUnderAChildsCollar},
    {kKid2,    -40, shift(2, 0),            kOnceThere,  shift(-5, 3) + order(1)},
    {kDoctor,  -45, shift(3, 0),            kThroughout, shift(-5, 3),            kUnderTheCollar},
};

// Serves both hip tables, so a change here shows in the plain gesture and in the one with the
// raised arm.
Clip armOnHip(const HipArm& arm) {
  // The order is part of a gliding pose, so the upper arm changes its place in front or behind for
  // the whole 1.9 seconds. An order on the forearm, which goes through addForearm, lasts from 0.15
  // to 1.75.
  const Pose upper = turn(arm.upperDegrees) + shift(-5, -2) + arm.upperOrder;
  Clip clip{kLongHold.end(), {
      {kHandRightUp,     upper,            kLongHold},
      {kHandRightMiddle, kFlip,            kLongHold, arm.forearmFlip},
      {kHandRightDown,   arm.hand + kFlip, kLongHold},
  }};
  addForearm(clip, kHandRightMiddle, turn(90) + arm.forearm, kLongHold);
  addHeadTilt(clip, arm.type, kLongHold);
  return clip;
}

Clip handOnHip(CharacterType type) {
  // add returns a reference to the temporary clip, which is copied into the result before the
  // temporary goes.
  return armOnHip(rowOf(kHipArms, type)).add({{kLegRightUp, turn(7) + scale(0.99), kLongHold}});
}

// The right hand on the hip, and the left one raised.
constexpr HipArm kWideHipArms[] = {
    {kBoy1,   -55, shift(3, 5), kThroughout, shift(-4, 3),            kUnderTheCollar},
    {kBoy2,   -55, shift(3, 0), kThroughout, shift(-5, 3) + order(1), kUnderTheCollar},
    {kGirl2,  -55, shift(3, 0), kThroughout, shift(-5, 3) + order(1), kUnderHerCollar},
    {kKid2,   -55, shift(2, 4), kThroughout, shift(-5, 3) + order(1)},
    {kDoctor, -55, shift(3, 0), kThroughout, shift(-5, 3),            kUnderTheCollar},
};

struct WavingArm {
  CharacterType type;
  // The elbow's shift is added to the forearm's turn of 120 degrees, and the wrist's to the hand's
  // turn of -50. The elbow and the two flips have spans of their own.
  Pose elbow;
  Span elbowSpan;
  Span forearmFlip;
  Pose wrist;
  Span handFlip;
};

// Must hold the same types as kWideHipArms, since handOnHipAndWave looks up a row in both.
constexpr WavingArm kWavingArms[] = {
    {kBoy1,   shift(0.5, -7), kSnappingBack, kUntilLeaving, shift(0, -4), kThroughout},
    {kBoy2,   shift(0.5, -7), kSnappingBack, kThroughout,   shift(3, 0),  kThroughout},
    {kGirl2,  shift(0.5, -7), kStaying,      kThroughout,   shift(3, 0),  kThroughout},
    {kKid2,   shift(0.5, -1), kStaying,      kThroughout,   shift(8, 1),  kThroughout},
    {kDoctor, shift(0.5, -7), kGliding,      kUntilLeaving, shift(3, 0),  kUntilLeaving},
};

Clip handOnHipAndWave(CharacterType type) {
  const WavingArm& arm = rowOf(kWavingArms, type);
  Clip clip = armOnHip(rowOf(kWideHipArms, type));
  // The left arm rises once, is held for 1.3 seconds and comes down with the right one; no track
  // moves it to and fro in between.
  return clip.add({
      {kHandLeftUp,     turn(20),              kLongHold},
      {kHandLeftMiddle, turn(120),             kLongHold},
      {kHandLeftMiddle, arm.elbow,             kLongHold, arm.elbowSpan},
      {kHandLeftMiddle, kFlip,                 kLongHold, arm.forearmFlip},
      {kHandLeftDown,   turn(-50) + arm.wrist, kLongHold},
      {kHandLeftDown,   kFlip,                 kLongHold, arm.handFlip},
  });
}

Clip sway() {
  // The arms are back at 2.3 seconds, well before the sway ends. The right leg starts at 2.8 and
  // returns at 4.2, together with the root and the face.
  constexpr Timing kArms{0, 0.2, 1.9, 0.2};
  // The keys of the root and of the face each add up to 4.2 seconds, and so must the clip, or it
  // would cut them or wait. A key's pose is measured from rest and not from the key before, so the
  // swing from -2 to 2 degrees covers twice the angle and gets 1.4 seconds instead of 0.7.
  return {4.2, {
      {kRoot, {{0.7, turn(-2) + grow(-0.01, 0.005)}, {1.4, turn(2)}, {0.7, grow(0.01, -0.005)},
               {0.7, turn(-2)}, {0.7, kRest}}},
      {kFace, {{0.7, turn(-7)}, {1.4, turn(7)}, {0.7, kRest}, {0.7, turn(7)}, {0.7, kRest}}},
      {kHandRightUp, turn(10), kArms},
      {kHandLeftUp,  turn(-5), kArms},
      {kLegRightUp,  turn(10), {2.8, 0.7, 0, 0.7}},
  }};
}

Clip wagFinger() {
  // The hold is three wags long: a wag takes 0.15 + 0.3 + 0.15 = 0.6 seconds, and three take 1.8.
  // Change the hold and the number of rounds together.
  constexpr Timing kSlow{0, 0.7, 1.8, 0.7};
  // The wag is a further track on the right forearm, delayed until the arm is up at 0.7 seconds.
  // It adds to the 140 degrees held there, so the forearm swings between 147 and 133 and is steady
  // again at 2.5, when the arms start down.
  Clip clip{kSlow.end(), {
      {kHandRightUp,     turn(-10),                                     kSlow},
      {kHandRightMiddle, kFlip + turn(140) + shift(0, 3),               kSlow},
      {kHandRightDown,   kFlip + shift(-5, 3),                          kSlow},
      {kHandLeftUp,      turn(10),                                      kSlow},
      {kHandLeftMiddle,  kFlip + turn(-140) + scale(0.9) + shift(0, 5), kSlow},
      {kHandLeftDown,    kFlip + shift(3, 1),                           kSlow},
      {kLegRightUp,      turn(-10),                                     kSlow},
      Track(kHandRightMiddle, {{0.15, turn(7)}, {0.3, turn(-7)}, {0.15, kRest}})
          .times(3).after(kSlow.going),
  }};
  // The type is fixed because motionOf gives this clip to the doctor alone; it makes her hair
  // follow her face.
  addHeadTilt(clip, kDoctor, kSlow);
  return clip;
}
// clang-format on

Clip motionOf(Gesture gesture, CharacterType type) {
  // This choice also keeps each type within the tables that have a row for it. kGirl3, for one, is
  // in the watch and raised arm tables and in no other, so a new branch for her needs a row first.
  switch (gesture) {
    case Gesture::kLookAtWatch: return lookAtWatch(type);
    case Gesture::kHandUp:
      return type == kKidBoy1 ? handToChin(type) : bothHandsUp(type, kLongHold);
    case Gesture::kThink:
      if (type == kGirl3) return lookAtWatch(type, kFurtherUp);
      return type == kDoctor ? bothHandsUp(type, kLongHold) : handToChin(type);
    case Gesture::kHandOnWaist: return type == kGirl3 ? lookAtWatch(type) : handOnHip(type);
    case Gesture::kBody:
      // Has no movement for this gesture, so the clip is empty.
      if (type == kBoy1) return {};
      if (type == kGirl3) return bothHandsUp(type, {0, 0.7, 1.7, 0.7});
      return type == kDoctor ? wagFinger() : sway();
    case Gesture::kHandOnWaistWithHandAnim:
      if (type == kGirl3) return lookAtWatch(type, kFurtherUp);
      return type == kKidBoy1 ? lookAtWatch(type) : handOnHipAndWave(type);
  }
  // Reached by a value that matches none of the cases.
  return {};
}

}  // namespace

Clip frontGesture(Gesture gesture, CharacterType type) {
  Clip clip = motionOf(gesture, type);
  // These two carry their arms behind the body, where a hand that crosses it would vanish. She
  // brings hers forward under her collar and her neck, and over them only to her chin.
  const bool crossesBody = gesture == Gesture::kLookAtWatch || gesture == Gesture::kThink;
  // Put on the whole upper arm for as long as the clip lasts. Neither the watch clip nor the chin
  // clip gives that piece an order of its own, so nothing competes with this one.
  if (crossesBody && type == kKid2) clip.add({fixed(kHandRightUp, order(5))});
  if (crossesBody && type == kGirl2) {
    clip.add({fixed(kHandRightUp, order(gesture == Gesture::kThink ? 5 : 4))});
  }
  return clip;
}

}  // namespace wardrun
