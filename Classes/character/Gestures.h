// What the three files of gesture tables share. Only `gestureClip` reads them.
#pragma once

#include <algorithm>

#include "character/CharacterIds.h"
#include "character/Clip.h"

namespace wardrun {

// Most gestures strike a pose, hold it and let it go.
inline constexpr Timing kLongHold{0, 0.3, 1.3, 0.3};
// In two phases: the upper arm goes first and returns last, the forearm and the head in between.
inline constexpr Timing kOuterPhase{0, 0.3, 1.9, 0.3};
inline constexpr Timing kInnerPhase{0.3, 0.3, 1.3, 0.3};

inline constexpr Pose kLookDown = scale(0.99) + shift(0, -3);
// The two upper arms in a gesture of two phases.
inline constexpr Pose kLeadingArm = turn(-10) + scale(1.01);
inline constexpr Pose kOtherArm = turn(5) + scale(0.99);

// A table's row for a type that it is known to hold.
template <class Row, std::size_t Count>
const Row& rowOf(const Row (&table)[Count], CharacterType type) {
  return *std::ranges::find(table, type, &Row::type);
}

// Each knows the six patient types that come to a floor, and the first also the doctor.
Clip frontGesture(Gesture gesture, CharacterType type);
Clip sittingFrontGesture(Gesture gesture, CharacterType type);
Clip sittingSideGesture(Gesture gesture, CharacterType type);

}  // namespace wardrun
