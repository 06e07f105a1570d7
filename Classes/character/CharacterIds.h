// The numbers by which a floor tells a character how to stand and where to go.
#pragma once

#include "engine/Geometry.h"
#include "looks/LookIds.h"

namespace wardrun {

// A view and the way in which it faces.
enum Angle {
  kFrontAngle = 1,
  kBackAngle = 2,
  kLeftAngle = 3,
  kRightAngle = 4,
  kSittingAngle = 5,
  kSittingSideAngle = 6,
  kSittingSideMirroredAngle = 7,
  kCrossAngle = 8,
  kCrossMirroredAngle = 9,
  kLyingAngle = 10,
  kLyingMirroredAngle = 11,
};

// What a character does while it waits.
enum class Gesture { kLookAtWatch, kHandUp, kThink, kHandOnWaist, kBody, kHandOnWaistWithHandAnim };
inline constexpr int kGestureCount = 6;

// The next step of a patient who has none left.
inline constexpr int kNoStep = -1;

// Where a walk leads. Both points are in the floor's space.
struct Destination {
  Vec2 walkPoint;      // the path ends on this tile
  Vec2 finalPosition;  // and from there the character is placed here
  int stationKind = 0;
  int stationIndex = 0;
};

}  // namespace wardrun
