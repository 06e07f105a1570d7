// Standing about, walking and working. The gestures have files of their own.
#include "character/Clips.h"

#include <array>

namespace wardrun {
namespace {

using enum CharacterType;
using enum Slot;

// The time of half a cycle, as with the other beats here: a track that goes to its pose and back
// takes twice this, so a breath lasts 1 second and a stride 0.4.
constexpr float kBreathSeconds = 0.5;
constexpr float kStrideSeconds = 0.2;
constexpr float kSideStrideSeconds = 0.3;
constexpr float kWorkBeatSeconds = 0.3;
constexpr Pose kBob = scale(1.01, 1.03);

// Ends each round at rest, where the next one sets out, so the part does not jump when the loop
// starts again.
Track thereAndBack(Bone bone, float secondsEach, Pose pose) {
  return loop(bone, secondsEach, {pose, kRest});
}

Track nod(Slot piece, float secondsEach) {
  return thereAndBack(piece, secondsEach, turn(2.5) + scale(1, 1.01));
}

// The right limb mirrors the left one, half a cycle later.
void addStride(Clip& clip, Slot left, Slot right, Pose pose) {
  // Changes the sign of the turn alone. A lift or a shrink stays as it is, so turn(-15) becomes
  // turn(15) while shift(0, 20) raises both legs alike.
  Pose mirrored = pose;
  mirrored.degrees = -pose.degrees;
  // One round takes two strides, so a delay of one stride, 0.2 of 0.4 seconds, brings the right
  // limb to its pose just as the left one is back at rest.
  clip.add({thereAndBack(left, kStrideSeconds, pose),
            thereAndBack(right, kStrideSeconds, mirrored).after(kStrideSeconds)});
}

void addSwingingForearms(Clip& clip) {
  addStride(clip, kHandLeftMiddle, kHandRightMiddle, turn(-15));
  addStride(clip, kHandLeftDown, kHandRightDown, turn(-10));
}

Clip bobbing() {
  return {kForever,
          {thereAndBack(kBody, kStrideSeconds, kBob),
           loop(kShadow, kStrideSeconds, {scale(1.01, 1.1), scale(1, 0.9)})}};
}

bool takesSmallSteps(CharacterType type) {
  return type == kGirl3 || type == kKid2;
}

Clip walkFront(CharacterType type) {
  Clip clip = bobbing();
  clip.add({nod(kFace, kStrideSeconds), nod(kHair, kStrideSeconds), fixed(kHandLeftUp, order(4)),
            fixed(kHandRightUp, order(4))});
  addStride(clip, kLegLeftUp, kLegRightUp, shift(0, takesSmallSteps(type) ? 10 : 20));
  addStride(clip, kLegLeftDown, kLegRightDown, scale(0.7));
  addSwingingForearms(clip);
  return clip;
}

Clip walkBack(CharacterType type) {
  // The two tests are joined before the choice is made, so kGirl2 also lifts her legs by 6. Her
  // lowest leg pieces still shrink to 0.7 below, where takesSmallSteps decides alone.
  const Pose lift = shift(0, takesSmallSteps(type) || type == kGirl2 ? 6 : 10);
  Clip clip = bobbing();
  clip.add({nod(kHead, kStrideSeconds)});
  addStride(clip, kLegLeftUp, kLegRightUp, lift);
  addStride(clip, kLegLeftMiddle, kLegRightMiddle, lift);
  addStride(clip, kLegLeftDown, kLegRightDown, scale(takesSmallSteps(type) ? 0.8 : 0.7));
  if (type == kDoctor) {
    // Shared with the front walk. The others shorten the upper arms instead, and turn their
    // forearms by smaller angles and the other way.
    addSwingingForearms(clip);
  } else {
    addStride(clip, kHandLeftUp, kHandRightUp, scale(1, 0.9));
    addStride(clip, kHandLeftMiddle, kHandRightMiddle, turn(5));
    addStride(clip, kHandLeftDown, kHandRightDown, turn(10));
  }
  return clip;
}

// The angles through which a piece swings in one cycle seen from the side.
using Swing = std::array<float, 4>;

// A row holds all three gaits of one piece, and walkSide takes one column for the whole body.
// kHandRightUp has no row because walkSide gives it a track itself; a row here would add a second
// swing to it.
struct SideLimb {
  Slot piece;
  Swing brisk;
  Swing gentle;
  Swing doctor;
};

// clang-format off
constexpr SideLimb kSideLimbs[] = {
    // piece           brisk              gentle             doctor
    {kLegLeftUp,       {-10, 0,  3,   0}, {-7, 0,  3,   0},  {-10, 0, 3,   0}},
    {kLegLeftMiddle,   {-5,  0,  10,  0}, {-5, 0,  7,   0},  {-5,  0, 10,  0}},
    {kLegLeftDown,     {-10, 0,  10,  0}, {-10, 0, 7,   0},  {-10, 0, 10,  0}},
    {kLegRightUp,      {0,   0,  -10, 0}, {7,  7,  -7,  0},  {0,   0, -10, 0}},
    {kLegRightMiddle,  {10,  0,  -10, 0}, {7,  0,  -7,  0},  {10,  0, -10, 0}},
    {kLegRightDown,    {10,  0,  -10, 0}, {7,  0,  -7,  0},  {10,  0, -10, 0}},
    {kHandLeftUp,      {10,  20, 10,  0}, {5,  10, 5,   0},  {-10, 0, 10,  0}},
    {kHandLeftMiddle,  {-10, 0,  10,  0}, {-5, 0,  5,   0},  {-10, 0, 10,  0}},
    {kHandLeftDown,    {-15, 0,  15,  0}, {-9, 0,  9,   0},  {-15, 0, 15,  0}},
    {kHandRightMiddle, {10,  0,  -10, 0}, {10, 0,  -10, 0},  {10,  0, -10, 0}},
    {kHandRightDown,   {15,  0,  -15, 0}, {15, 0,  -15, 0},  {15,  0, -15, 0}},
};
// clang-format on

Track swinging(Slot piece, const Swing& angles) {
  // Each angle gets half a stride, so four of them fill 0.6 seconds, the same round as the body's
  // bob. With {-10, 0, 3, 0} the piece is at -10 after 0.15 seconds, at 0 after 0.3, at 3 after
  // 0.45 and at 0 again after 0.6.
  const auto [a, b, c, d] = angles;
  return loop(piece, kSideStrideSeconds / 2, {turn(a), turn(b), turn(c), turn(d)});
}

Clip walkSide(CharacterType type) {
  Clip clip{kForever,
            {thereAndBack(kBody, kSideStrideSeconds, kBob),
             loop(kShadow, kSideStrideSeconds, {scale(0.9, 1), scale(0.8, 1)}),
             nod(kFace, kSideStrideSeconds), nod(kHair, kSideStrideSeconds),
             nod(kHairBack, kSideStrideSeconds),
             type == kDoctor ? swinging(kHandRightUp, {10, 0, -10, 0})
                             : loop(kHandRightUp, kSideStrideSeconds, {kRest, turn(20)})}};
  const bool gentle = takesSmallSteps(type) || type == kGirl2;
  for (const SideLimb& limb : kSideLimbs) {
    // Picked for the doctor too, but the next line passes over it in favour of her own column.
    const Swing& patient = gentle ? limb.gentle : limb.brisk;
    clip.add({swinging(limb.piece, type == kDoctor ? limb.doctor : patient)});
  }
  return clip;
}

}  // namespace

Clip breathClip(View view) {
  // An empty clip, with no tracks and a length of 0.
  if (view == View::kCross) return {};
  // A sleeper swells in width and the others in height. grow takes the difference itself, so 0.01
  // here is one per cent, the same as a scale of 1.01.
  const Pose swell = view == View::kSleeping ? grow(0.01, 0) : grow(0, 0.01);
  return {kForever, {thereAndBack(kRoot, kBreathSeconds, swell)}};
}

Clip idleClip(CharacterType type, View view) {
  Clip clip{kForever, {thereAndBack(kBody, kBreathSeconds, scale(1.01))}};
  // Adds to the clip above through a reference, so the views in the switch need to name just the
  // pieces that nod.
  const auto nods = [&clip](std::initializer_list<Slot> pieces) {
    for (Slot piece : pieces) clip.add({nod(piece, kBreathSeconds)});
  };
  switch (view) {
    case View::kFront:
    case View::kSittingFront:
      nods({kFace});
      // A patient's hair hangs from the face and nods with it.
      if (!isPatient(type)) nods({kHair});
      break;
    case View::kBack: nods({kHead}); break;
    case View::kSide:
      nods({kFace, kHair, kHairBack});
      if (type == kDoctor) clip.add({fixed(kShadow, scale(0.8, 1))});
      break;
    case View::kSittingSide: break;
    // Replaces the clip begun above instead of adding to it, so a sleeper's body has no track here
    // and the face alone turns.
    case View::kSleeping: return {kForever, {thereAndBack(kFace, kBreathSeconds, turn(-2))}};
    case View::kCross: return {};
  }
  return clip;
}

// Plays once in 0.2 seconds: the root grows to 1.05 in 0.1, is not held, and shrinks back in 0.1.
Clip pulseClip() {
  constexpr Timing kBeat{0, 0.1, 0, 0.1};
  return {kBeat.end(), {{kRoot, grow(0.05, 0.05), kBeat}}};
}

Clip walkClip(CharacterType type, View view) {
  if (type != kNurse) {
    if (view == View::kFront) return walkFront(type);
    if (view == View::kBack) return walkBack(type);
    if (view == View::kSide) return walkSide(type);
  }
  // Lasts for ever but moves nothing, so the nurse, and the views without a walk, stay at rest as
  // far as this clip goes.
  return {kForever, {}};
}

Clip armsForwardClip(View view) {
  const float degrees = view == View::kBack ? 25 : 15;
  return {kForever, {fixed(kHandLeftUp, turn(-degrees)), fixed(kHandRightUp, turn(degrees))}};
}

Clip pumpingArmClip() {
  return {kForever,
          {fixed(kHandRightUp, turn(-25)), fixed(kHandRightMiddle, turn(-40)),
           fixed(kHandRightDown, turn(-30))}};
}

// Half as deep as the ordinary breath and quicker, with a round of 0.6 seconds that keeps time
// with the body and head in workingClip.
Clip workingBreathClip() {
  return {kForever, {thereAndBack(kRoot, kWorkBeatSeconds, grow(0, 0.005))}};
}

// The upper arms have two tracks each, which add up: a fixed turn that holds the arm out and a
// loop that shifts it by 5 either way. The loops begin in opposite directions, so one arm goes up
// as the other goes down, and their four steps of 0.15 seconds match the 0.6 second beat of the
// body.
Clip workingClip() {
  constexpr float kScrubSeconds = 0.15;
  return {kForever,
          {
              thereAndBack(kBody, kWorkBeatSeconds, scale(1.005)),
              thereAndBack(kHead, kWorkBeatSeconds, turn(1) + scale(1, 1.005)),
              fixed(kHandLeftUp, turn(90)),
              fixed(kHandLeftMiddle, turn(110) + shift(-4, -8)),
              fixed(kHandRightUp, turn(-90)),
              fixed(kHandRightMiddle, turn(-110) + shift(0, -2)),
              loop(kHandLeftUp, kScrubSeconds, {shift(0, -5), kRest, shift(0, 5), kRest}),
              loop(kHandRightUp, kScrubSeconds, {shift(0, 5), kRest, shift(0, -5), kRest}),
          }};
}

Clip buttonPressClip(CharacterType type) {
  // The reach takes kSecondsToButton, after which Figure also plays the sound, so hand and sound
  // stay together if that constant changes. The whole press lasts 0.5 + 0.2 + 0.5 = 1.2 seconds.
  constexpr Timing kPress{0, kSecondsToButton, 0.2, 0.5};
  // Seen from behind, an arm that reaches forward shortens and then points up.
  constexpr Pose kReach = scale(1, -1) + turn(25);
  Clip clip = idleClip(type, View::kBack);
  // The reach adds -2 to the arm's height, so the scale glides from 1 through 0 at 0.25 seconds to
  // -1 at 0.5. The clip is built on the idle one and has no end, so she goes on nodding when the
  // arm is back.
  clip.add({{kHandLeftUp, kReach, kPress}});
  if (type == kDoctor) clip.add({{kHandRightUp, kReach, kPress}});
  return clip;
}

}  // namespace wardrun
