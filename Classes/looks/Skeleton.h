// Where a figure's joints are in each view. Every position and picture size follows from here.
#pragma once

#include "engine/Geometry.h"
#include "looks/LookIds.h"

namespace wardrun {

enum class Stature { kAdult, kChild };

// Points count from the middle of the root's lower edge, and a figure seen from the side faces
// right. The limbs are the left ones, which the right ones mirror, or from the side the near ones.
struct Skeleton {
  Size root;
  Vec2 neck, pelvis;
  Vec2 shoulder, elbow, wrist;
  Vec2 hip, knee, ankle;
  float headTilt = 0;  // degrees, leaning back
  float footTilt = 0;
  Vec2 farSide;  // from a near limb to the far one
};

const Skeleton& skeletonOf(Stature stature, View view);

constexpr bool isInProfile(View view) {
  return view == View::kSide || view == View::kSittingSide || view == View::kSleeping;
}

}  // namespace wardrun
