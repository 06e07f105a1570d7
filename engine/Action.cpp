/*
 * Takes an action from start to stop and calls the subclass hooks on the way.
 */
#include "engine/Action.h"

#include "engine/Ticker.h"

namespace wardrun {

void Action::start(Node& target) {
  target_ = &target;
  running_ = true;
  onStart();
}

void Action::seek(double time) {
  if (running_) onSeek(time);
}

void Action::finish() {
  // The seek has to come first, since seek() ignores an action that has stopped.
  seek(duration_);
  stop();
}

void Action::stop() {
  if (!running_) return;
  // Cleared before the hook, so that a stop() from within onStop() returns at once.
  running_ = false;
  onStop();
}

bool Action::advance(double time) {
  if (hasReached(time, duration_)) {
    finish();
  } else {
    seek(time);
  }
  return !running_;
}

float Action::progressAt(double time) const {
  return duration_ > 0 ? static_cast<float>(time / duration_) : 1;
}

}  // namespace wardrun
