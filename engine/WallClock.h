// The one source of the date and the time of day. It follows the system's clock until it is set.
#pragma once

#include <ctime>
#include <optional>

namespace wardrun {

std::time_t wallTime();
std::tm localTime();
int dayOfMonth();

// From now on the clock shows `time` and moves only by `advanceWallClock`. Without a time it
// follows the system's clock again.
void setWallClock(std::optional<std::time_t> time);
void advanceWallClock(double seconds);

}  // namespace wardrun
