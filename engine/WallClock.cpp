#include "engine/WallClock.h"

namespace wardrun {
namespace {

// Sixty ticks must make a whole second, though their sum falls a hair short.
constexpr double kRoundingSlack = 1e-4;

std::optional<std::time_t> setTime;
double secondsSinceSet = 0;

}  // namespace

std::time_t wallTime() {
  if (!setTime) return std::time(nullptr);
  return *setTime + static_cast<std::time_t>(secondsSinceSet + kRoundingSlack);
}

std::tm localTime() {
  const std::time_t now = wallTime();
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

int dayOfMonth() {
  return localTime().tm_mday;
}

void setWallClock(std::optional<std::time_t> time) {
  setTime = time;
  secondsSinceSet = 0;
}

void advanceWallClock(double seconds) {
  secondsSinceSet += seconds;
}

}  // namespace wardrun
