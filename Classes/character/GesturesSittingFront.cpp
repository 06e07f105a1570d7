// The gestures of a patient who sits and faces the player.
#include "character/Gestures.h"

namespace wardrun {
namespace {

using enum CharacterType;
using enum Slot;

constexpr Timing kShortHold{0, 0.3, 0.8, 0.3};
constexpr Timing kBriefHold{0, 0.3, 0.3, 0.3};

// clang-format off

// The right arm bent over the lap, which the gentleman and the freckled boy do in several gestures.
Clip& addArmOverLap(Clip& clip, Timing timing, Pose forearm, Pose wrist) {
  // The hand gets two tracks because the wrist pose runs in the kThroughout mode and the turn does
  // not. The result is the very clip that was passed in, so a caller that returns it by value
  // copies its local clip out in time.
  return clip.add({
      {kHandRightUp,     turn(-20),                         timing},
      {kHandRightMiddle, turn(45) + shift(1, 4) + forearm,  timing},
      {kHandRightDown,   turn(5),                           timing},
      {kHandRightDown,   wrist,                             timing, kThroughout},
  });
}

// Only kBoy1 tells the two gestures that come here apart. The other types bend the arm over the
// lap in the same way for the watch and for a thought.
Clip glanceAtHand(CharacterType type, Gesture gesture) {
  Clip clip{kShortHold.end(), {{kFace, kLookDown, kShortHold}}};
  if (type != kBoy1) return addArmOverLap(clip, kShortHold, order(1), shift(-1, 1));

  // For the watch the hand turns by 60 degrees instead of 5, and its shift changes mode as well.
  const bool atWatch = gesture == Gesture::kLookAtWatch;
  return clip.add({
      {kHandRightUp,     turn(-5),                       kShortHold},
      {kHandRightMiddle, turn(90) + shift(12, -6),       kShortHold},
      {kHandRightDown,   turn(atWatch ? 60 : 5) + kFlip, kShortHold},
      {kHandRightDown,   shift(8.5, -2),                 kShortHold, atWatch ? kStaying : kThroughout},
  });
}

// The upper arms and the clip's length go by kOuterPhase, while the forearm, the face and the root
// go by kInnerPhase. The callers differ only in the forearm's pose, which turns by -100 or by 80
// degrees.
Clip lookAtWatch(Pose forearm) {
  return {kOuterPhase.end(), {
      {kHandRightUp,     turn(10) + scale(1.01), kOuterPhase},
      {kHandLeftUp,      kOtherArm,              kOuterPhase},
      {kRoot,            shift(0, 1),            kInnerPhase},
      {kFace,            kLookDown,              kInnerPhase},
      {kHandRightMiddle, forearm,                kInnerPhase},
  }};
}

// Kicking both legs, rocking the head and swinging the arms.
struct Kick {
  // Out is negative and back is positive, so a leg passes its rest pose on the way: kLargeKick
  // goes from -10 to 20, through 30 degrees.
  float outDegrees;
  float backDegrees;
};
constexpr Kick kSmallKick{-7, 7};
constexpr Kick kLargeKick{-10, 20};

struct Kicking {
  CharacterType type;
  // Repeats the legs and the head and multiplies the clip's length. The arm tracks are not
  // repeated.
  float rounds;
  Kick left;
  Kick right;
  // Used as it stands for the right arm and negated for the left, so the arms mirror each other. A
  // negative value, as kGirl2 has, swings both the other way.
  float upperArmDegrees;
  float forearmDegrees;
  float forearmScale;
};

// A type that is sent to kickLegs needs its row here. kGirl2 comes by way of kBody, the others by
// way of kHandUp.
constexpr Kicking kKickings[] = {
    {kBoy1,    1, kSmallKick, kSmallKick, 30,  30, 0.8},
    {kBoy2,    1, kSmallKick, kLargeKick, 20,  20, 0.8},
    {kGirl2,   1, kSmallKick, kSmallKick, -30, 10, 1},
    {kGirl3,   1, kSmallKick, kSmallKick, 30,  10, 1},
    {kKidBoy1, 2, kLargeKick, kLargeKick, 20,  20, 0.8},
    {kKid2,    2, kLargeKick, kLargeKick, 30,  30, 0.8},
};

Clip kickLegs(CharacterType type) {
  constexpr Timing kSwing{0, 0.3, 0.6, 0.3};
  const Kicking& how = rowOf(kKickings, type);
  // The middle step crosses the rest pose from one side to the other, so it gets 0.6 seconds where
  // the steps beside it get 0.3. A round takes 1.2 seconds, which is also what the parts of kSwing
  // add up to. Change both together, or the rocking no longer fills the clip: two rounds need 2.4
  // seconds.
  const auto rock = [&how](Slot slot, Pose out, Pose back) {
    return Track(slot, {{0.3, out}, {0.6, back}, {0.3, kRest}}).times(how.rounds);
  };
  // The thigh is shortened to 0.97 on the way out only, since the back pose carries no scale.
  const auto kick = [&rock](Slot thigh, Kick size) {
    return rock(thigh, turn(size.outDegrees) + scale(0.97), turn(size.backDegrees));
  };
  return {kSwing.end() * how.rounds, {
      kick(kLegLeftUp, how.left),
      kick(kLegRightUp, how.right),
      rock(kFace, turn(10), turn(-10)),
      {kHandLeftUp,      turn(-how.upperArmDegrees),                          kSwing},
      {kHandLeftMiddle,  turn(-how.forearmDegrees) + scale(how.forearmScale), kSwing},
      {kHandRightUp,     turn(how.upperArmDegrees),                           kSwing},
      {kHandRightMiddle, turn(how.forearmDegrees) + scale(how.forearmScale),  kSwing},
  }};
}

// The upper arm has two tracks because its shortening has a timing of its own. The sign of
// `degrees` decides which way the forearm bends: kGirl3 thinks at -120, and kGirl2 puts her hand
// up at 120.
Clip raiseLeftForearm(float degrees, Pose hand) {
  return {kLongHold.end(), {
      {kHandLeftUp,     turn(-10),                                  kLongHold},
      {kHandLeftUp,     scale(0.8),                                 {0, 0.2, 1.4, 0.2}},
      {kHandLeftMiddle, turn(degrees) + scale(1.25) + shift(1, -6), kLongHold},
      {kHandLeftDown,   hand,                                       kLongHold},
      {kFace,           turn(7) + shift(0, -3),                     kLongHold},
  }};
}

// Turning the knees in or out and looking down.
Clip turnKnees(float degrees, float thighScale) {
  // One angle drives both thighs in opposite directions: -12 turns the right one by -12 and the
  // left one by 12.
  return {kLongHold.end(), {
      {kLegRightUp, turn(degrees) + scale(thighScale),  kLongHold},
      {kLegLeftUp,  turn(-degrees) + scale(thighScale), kLongHold},
      {kFace,       kLookDown,                          kLongHold},
  }};
}

Clip think(CharacterType type) {
  switch (type) {
    case kGirl2:
      // The arm's tracks join those of turnKnees in one clip, so the knees and the face move along
      // with it. The flips stand apart from the turns of the same slots because they need the
      // kOnceThere mode.
      return turnKnees(-12, 0.95).add({
          {kHandRightUp,     turn(20),              kLongHold},
          {kHandRightMiddle, turn(80),              kLongHold},
          {kHandRightMiddle, shift(0, -2),          {0, 0.1, 1.5, 0.3}},
          {kHandRightMiddle, kFlip,                 kLongHold, kOnceThere},
          {kHandRightDown,   turn(5),               kLongHold},
          {kHandRightDown,   kFlip + shift(-12, 0), kLongHold, kOnceThere},
      });
    case kGirl3:
      return raiseLeftForearm(-120, kRest);
    case kKid2:
      return {kLongHold.end(), {
          {kHandRightUp,     turn(-10),                                      kLongHold},
          {kHandRightMiddle, kFlip + turn(120) + scale(0.9) + shift(-7, -5), kLongHold},
          // In front of the upper arm, which would hide it, once it is well bent.
          {kHandRightMiddle, order(1),                                       kLongHold, kHalfway},
          {kHandRightDown,   order(2),                                       kLongHold},
          {kFace,            turn(7),                                        kLongHold},
      }};
    default:
      return glanceAtHand(type, Gesture::kThink);
  }
}

// Swinging the left leg and shaking the head.
Clip swingLeg(Pose thigh, float kneeDegrees, Pose knee) {
  // The head sets the length: 0.3 + 0.3 + 0.45 + 0.3 = 1.35 seconds, where the repeated 12 degrees
  // makes it pause. The parts of kBriefHold add up to only 0.9, so the limbs are through while the
  // head is still turning to -12. The lower slot turns back by as much as the middle one turns, 15
  // against -15 for a crossed leg.
  return {1.35, {
      {kLegLeftUp,     thigh,                     kBriefHold},
      {kLegLeftMiddle, turn(-kneeDegrees) + knee, kBriefHold},
      {kLegLeftDown,   turn(kneeDegrees),         kBriefHold},
      {kHandRightUp,   turn(-7) + scale(0.9),     kBriefHold},
      {kFace, {{0.3, turn(12)}, {0.3, turn(12)}, {0.45, turn(-12)}, {0.3, kRest}}},
  }};
}

Clip crossLeg() {
  return swingLeg(turn(-30) + shift(0, 2), 15, shift(-2, 0));
}

Clip handOnWaist(CharacterType type) {
  // Shared by the cases of kBoy1 and kKid2. Both tracks drive the same slot and differ in mode, so
  // they cannot be merged into one pose.
  const Track handTurn(kHandRightDown, turn(5), kLongHold);
  const Track handFlip(kHandRightDown, kFlip + shift(8.5, -2), kLongHold, kThroughout);
  switch (type) {
    case kBoy1:
      return turnKnees(12, 0.98).add({
          {kHandRightUp,     turn(12),                kLongHold},
          {kHandRightMiddle, turn(90) + shift(13, 0), kLongHold},
          handTurn, handFlip,
      });
    // For this type the gesture is the crossed leg that kGirl3 shows for kBody.
    case kGirl2:
      return crossLeg();
    case kGirl3:
      return turnKnees(-12, 0.95).add({
          {kHandRightUp,     turn(20), kLongHold},
          {kHandRightMiddle, turn(80), kLongHold},
      });
    case kKid2:
      return turnKnees(-20, 0.98).add({
          {kHandRightUp,     turn(-20),                 kLongHold},
          {kHandRightMiddle, turn(90) + shift(-3, -11), kLongHold},
          {kHandRightMiddle, kFlip,                     kLongHold, kOnceThere},
          handTurn, handFlip,
      });
    default: {
      // The clip needs a name here, because addArmOverLap takes it by a reference that cannot bind
      // to a temporary.
      Clip clip = turnKnees(10, 0.98);
      return type == kBoy2 ? addArmOverLap(clip, kLongHold, kRest, kFlip + shift(7, 3))
                           : addArmOverLap(clip, kShortHold, order(1), shift(-1, 1));
    }
  }
}

// The arms mirror each other: kGirl2 and kGirl3 pass -20, which turns the left arm by 20 and the
// right by -20, and the other types get the reverse. Of the legs only the right one moves.
Clip fidget(float armDegrees, float kneeLift, float footDegrees) {
  return {kBriefHold.end(), {
      {kHandLeftUp,     turn(-armDegrees),              kBriefHold},
      {kHandRightUp,    turn(armDegrees),               kBriefHold},
      {kLegRightUp,     scale(0.9),                     kBriefHold},
      {kLegRightMiddle, turn(-20) + shift(0, kneeLift), kBriefHold},
      {kLegRightDown,   turn(footDegrees),              kBriefHold},
      {kFace, {{0.3, scale(0.99) + shift(0, -2)}, {0.8, scale(0.99) + turn(5)}}},
  }};
}
// clang-format on

}  // namespace

// Chooses by gesture first and by type second, and the movement need not match the gesture's name:
// kHandUp kicks the legs for all but kGirl2, whose kick comes with kBody instead. Look through
// both levels before changing a shared clip function, since several gestures may lead to it.
Clip sittingFrontGesture(Gesture gesture, CharacterType type) {
  switch (gesture) {
    case Gesture::kLookAtWatch:
      if (type == kGirl2 || type == kKid2) return lookAtWatch(turn(-100) + shift(-1, -5));
      return type == kGirl3 ? lookAtWatch(turn(80) + shift(-1, -3)) : glanceAtHand(type, gesture);
    case Gesture::kHandUp: return type == kGirl2 ? raiseLeftForearm(120, order(2)) : kickLegs(type);
    case Gesture::kThink: return think(type);
    case Gesture::kHandOnWaist: return handOnWaist(type);
    case Gesture::kBody:
      if (type == kGirl2) return kickLegs(type);
      return type == kGirl3 ? crossLeg() : swingLeg(scale(0.9), 20, shift(0, 2));
    case Gesture::kHandOnWaistWithHandAnim:
      return type == kGirl2 || type == kGirl3 ? fidget(-20, -2, 10) : fidget(20, 2, 20);
  }
  // Reached only by a value that has no case above, which gets a default clip.
  return {};
}

}  // namespace wardrun
