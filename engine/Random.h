// The one source of chance in the game's rules. The same seed gives the same run everywhere.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace wardrun {

void seedRandom(std::uint64_t seed);

// 32 random bits. The C library has a function of this name that cannot be seeded; inside our
// namespace this one hides it.
std::uint32_t arc4random();

// One of 0 to `count` - 1; 0 when there is nothing to choose from.
int randomBelow(int count);

template <class List>
void shuffle(List& list) {
  for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
    std::swap(list[left - 1], list[randomBelow(left)]);
  }
}

// For a piece of decoration with a generator of its own, as a particle system: each one made since
// the game's chance was last seeded has a seed of its own, the same in each run with that seed.
std::uint64_t nextDecorationSeed();

// A generator of its own, for decoration and tools that must not disturb the game's draws.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next();
  float between(float low, float high);

 private:
  std::uint64_t state_;
};

}  // namespace wardrun
