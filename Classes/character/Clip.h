// The vocabulary of a character's animations. A clip is a table of tracks, and a track says how far
// one part is from its rest pose at any time. Tracks on the same part add up, and a part that no
// track moves is at rest, so nothing is ever left to undo.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "looks/LookIds.h"

namespace wardrun {

inline constexpr float kForever = std::numeric_limits<float>::infinity();

// What a track moves: a part of a view, or the root that carries them all.
struct Bone {
  static constexpr int kCount = kSlotCount + 1;

  constexpr Bone() = default;
  constexpr Bone(Slot slot) : index(static_cast<int>(slot)) {}

  int index = kSlotCount;
};
inline constexpr Bone kRoot;

// A part's difference from rest. Poses read as sums: `turn(90) + shift(3, 0) + kFlip`.
struct Pose {
  float degrees = 0;
  Vec2 growth;  // added to the scale
  Vec2 offset;
  bool flipped = false;
  std::optional<int> z;

  constexpr Pose operator+(const Pose& other) const {
    return {degrees + other.degrees, growth + other.growth, offset + other.offset,
            flipped || other.flipped, other.z ? other.z : z};
  }
};

// clang-format off
inline constexpr Pose kRest;
inline constexpr Pose kFlip{.flipped = true};
constexpr Pose turn(float degrees)     { return {.degrees = degrees}; }
constexpr Pose grow(float x, float y)  { return {.growth = {x, y}}; }
constexpr Pose scale(float x, float y) { return grow(x - 1, y - 1); }
constexpr Pose scale(float both)       { return scale(both, both); }
constexpr Pose shift(float x, float y) { return {.offset = {x, y}}; }
constexpr Pose order(int z)            { return {.z = z}; }
// clang-format on

// The seconds of a pose that is struck, held and let go.
struct Timing {
  float start;
  float going;
  float holding;
  float leaving;

  constexpr float end() const { return start + going + holding + leaving; }
};

// How a pose follows its timing.
enum Span {
  kGliding,       // glides there and back
  kThroughout,    // snaps there at the start, and back at the end
  kOnceThere,     // snaps there when the others have arrived, and back at the end
  kUntilLeaving,  // snaps there at the start, and back when the others leave
  kWhileThere,    // snaps there when the others have arrived, and back when they leave
  kSnappingBack,  // glides there, and snaps back when the others leave
  kStaying,       // glides there, and snaps back at the end
  kHalfway,       // snaps there halfway there, and back halfway back
};

// A pose and the seconds taken to glide to it. A flip or an order holds on the way there and back.
struct Key {
  float seconds;
  Pose pose;
};

class Track {
 public:
  Track(Bone bone, Pose pose, Timing timing, Span span = kGliding);
  Track(Bone bone, std::vector<Key> keys);

  // `rounds` may be `kForever`.
  Track times(float rounds) &&;
  Track after(float seconds) &&;

  Bone bone() const { return bone_; }
  Pose poseAt(float seconds) const;

 private:
  Bone bone_;
  std::vector<Key> keys_;
  float roundSeconds_ = 0;
  float start_ = 0;
  float rounds_ = 1;
};

// Goes round the poses for ever, taking the same time for each.
Track loop(Bone bone, float secondsEach, std::initializer_list<Pose> poses);
// Keeps the pose for as long as the clip lasts.
Track fixed(Bone bone, Pose pose);

struct Clip {
  float seconds = 0;  // tracks that last longer are cut
  std::vector<Track> tracks;

  Clip& add(std::initializer_list<Track> more);
};

}  // namespace wardrun
