// Turns real time into game ticks: sixty a second, whatever the display does.
#pragma once

#include <chrono>

namespace wardrun {

class TickPacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
  // After a longer stall the game carries on from where it was, and does not race to make it up.
  static constexpr int kMaxCatchUp = 6;

  // The first tick is due at `start`.
  explicit TickPacer(Clock::time_point start) : nextTick_(start) {}

  Clock::time_point nextTick() const { return nextTick_; }

  // How many ticks to run now; they count as done.
  int takeDueTicks(Clock::time_point now) {
    if (now < nextTick_) return 0;
    const auto due = 1 + (now - nextTick_) / kTick;
    nextTick_ += due * kTick;
    return due < kMaxCatchUp ? static_cast<int>(due) : kMaxCatchUp;
  }

 private:
  Clock::time_point nextTick_;
};

}  // namespace wardrun
