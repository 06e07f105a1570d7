// What a particle plist describes, and how one of its particles looks at any age. A particle's
// whole flight follows from its seed, so nothing has to be computed for a frame that is not drawn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace wardrun {

// Written "0.5 to 2" or as one number. Each particle draws its own value from it.
struct Range {
  float low = 0;
  float high = 0;
};

// What a particle stays fixed to when its system moves.
enum class ParticlePosition {
  kGrouped,   // the system: it moves along
  kRelative,  // the system's parent
  kFree,      // the screen
};

struct ParticleLook {
  Vec2 position;  // of its centre, from the place of its birth
  Vec2 size;
  float rotation = 0;
  float brightness = 1;
  float opacity = 1;
};

// Each field is a key of the plist. Times are in seconds and angles in degrees.
struct ParticleEffect {
  std::vector<std::string> pictures;                       // square; each particle has one of them
  ParticlePosition position = ParticlePosition::kGrouped;  // "grouped", "relative" or "free"

  float burst = 0;     // particles at the start
  float rate = 0;      // more of them a second,
  float duration = 0;  // for this long; below 0 for ever
  Range life{1, 1};

  // A particle starts at (x, y), plus `radius` in the direction `angle` (anticlockwise from east).
  Range x, y, radius;
  Range angle{0, 360};
  // It flies on in that direction, slows down by `drag` (a second) and falls,
  Range speed;
  float drag = 0;
  float gravity = 0;
  // while it circles at `orbit` a second and glides to `endRadius`, if that is given.
  float orbit = 0;
  Range endRadius;
  float flatten = 1;  // the circle's height over its width

  Range size{16, 16};
  float endScale = 1;
  Range rotation, spin;
  Range tumble;       // flips a second, as of a tossed coin
  Range shade{1, 1};  // its brightness
  float fadeIn = 0;   // every particle also fades out at the end of its life

  // `number` counts the system's particles: successive ones head in well spread directions.
  ParticleLook look(std::uint32_t seed, int number, float age, float lifetime) const;
};

// The resource called `name`, read once. A bad one is reported and emits nothing.
const ParticleEffect& particleEffect(std::string_view name);

}  // namespace wardrun
