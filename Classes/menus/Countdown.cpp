/*
 * Shows a minutes and seconds clock that ticks once a second, can be saved and loaded, and calls
 * back when it runs out. The count passes zero to -1, which is displayed as a full cycle, and the
 * tick after that ends it.
 */
#include "menus/Countdown.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Store.h"
#include "frame/StoredCount.h"

namespace wardrun {
namespace {

constexpr char kTimer[] = "Timer";
constexpr int kMinute = 60;
constexpr int kLastSecond = -1;
// At full size our digits would run into the colon: they shrink into boxes, and the colon is
// smaller and a little higher.
constexpr LabelStyle kDigits{.font = Font::kDisplay, .size = 27, .box = {27, 34}};

}  // namespace

Countdown::Countdown(Callback onEnd) : Sprite("DailyCoinTimer.png"), onEnd_(std::move(onEnd)) {
  minutes_ = add(label("", kDigits).at(22, 26));
  add(label(":", {.font = Font::kDisplay, .size = 24}).at(39, 27));
  seconds_ = add(label("", kDigits).at(56, 26));
  setVisible(false);
}

void Countdown::start(int seconds) {
  setSecondsLeft(seconds);
  setVisible(true);
  schedule(kTimer, 1, [this] { Timer(); });
}

void Countdown::stop() {
  unschedule(kTimer);
  setVisible(false);
}

void Countdown::Timer() {
  // A start at 1 goes to 0, then to -1, and ends on the third tick.
  if (secondsLeft_ > kLastSecond) {
    setSecondsLeft(secondsLeft_ - 1);
    return;
  }
  setSecondsLeft(kCycleSeconds);
  // Stopping comes before the callback, so that a callback which starts the countdown again is not
  // undone.
  stop();
  onEnd_();
}

void Countdown::save(std::string_view minutesKey, std::string_view secondsKey) const {
  // Adding a minute keeps the remainder from going negative: -1 is stored as minute -1 and second
  // 59, which load adds up to -1 again, and 125 as 2 and 5.
  const int seconds = (secondsLeft_ + kMinute) % kMinute;
  store().setInt(minutesKey, (secondsLeft_ - seconds) / kMinute);
  store().setInt(secondsKey, seconds);
}

int Countdown::load(std::string_view minutesKey, std::string_view secondsKey) {
  const int seconds = storedCount(minutesKey, -1, kCycleSeconds / kMinute) * kMinute +
                      storedCount(secondsKey, 0, kMinute - 1);
  // The two parts can be in range and their sum not: minute -1 with second 30 makes -30, which
  // becomes -1. The result is only returned; the clock itself is left alone.
  return std::clamp(seconds, kLastSecond, kCycleSeconds);
}

void Countdown::setSecondsLeft(int seconds) {
  secondsLeft_ = seconds;
  const int shown = seconds == kLastSecond ? kCycleSeconds : seconds;
  minutes_->setText(fmt::format("{:02}", shown / kMinute));
  seconds_->setText(fmt::format("{:02}", shown % kMinute));
}

}  // namespace wardrun
