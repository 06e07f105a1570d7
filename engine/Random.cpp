/*
 * The game's draws all advance one shared stream, while decorations take their seeds from a
 * separate counter, so making one does not shift the draws; seeding restarts both.
 */
#include "engine/Random.h"

#include <limits>

namespace wardrun {
namespace {

RandomStream gameStream(0);
std::uint64_t decorations = 0;

}  // namespace

// SplitMix64.
std::uint32_t RandomStream::next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::between(float low, float high) {
  // Dividing by the largest draw makes both ends reachable: 0 gives `low`, the maximum gives
  // `high`.
  const double share = static_cast<double>(next()) / std::numeric_limits<std::uint32_t>::max();
  return low + (high - low) * static_cast<float>(share);
}

void seedRandom(std::uint64_t seed) {
  gameStream = RandomStream(seed);
  decorations = 0;
}

std::uint64_t nextDecorationSeed() {
  return ++decorations;
}

std::uint32_t arc4random() {
  return gameStream.next();
}

int randomBelow(int count) {
  return count > 0 ? static_cast<int>(arc4random() % count) : 0;
}

}  // namespace wardrun
