/*
 * Advances a node's timers by one fixed step a tick and calls back those whose interval is over.
 * Setting a timer joins the director's list, and a tick that ends with none leaves it. Cancelling
 * only marks a timer, which the tick erases after its loop.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/Director.h"

namespace wardrun {

void Timers::set(std::string_view key, double interval, bool repeats, Callback callback) {
  Timer timer{std::string(key), director().tickCount(), interval, repeats, std::move(callback)};
  if (Timer* old = find(key)) {
    timer.setAtTick = old->setAtTick;
    timer.elapsed = old->elapsed;
    old->cancelled = true;
  }
  timers_.push_back(std::make_unique<Timer>(std::move(timer)));
  join(director().timerList());
}

void Timers::cancel(std::string_view key) {
  if (Timer* timer = find(key)) timer->cancelled = true;
}

void Timers::cancelAll() {
  for (const auto& timer : timers_) timer->cancelled = true;
}

void Timers::tick() {
  const std::int64_t now = director().tickCount();
  for (std::size_t i = 0, count = timers_.size(); i < count && node_.isActive(); ++i) {
    Timer& timer = *timers_[i];
    if (timer.cancelled || timer.setAtTick == now) continue;
    timer.elapsed += kTickSeconds;
    if (!hasReached(timer.elapsed, timer.interval)) continue;
    // Time past the interval carries over, up to one tick: at 0.04 s the third tick leaves 0.01,
    // so the next call comes after two.
    timer.elapsed = std::min(timer.elapsed - timer.interval, kTickSeconds);
    // Marked before the call, so that a one-shot whose callback sets the same key again starts
    // from zero.
    timer.cancelled = !timer.repeats;
    timer.callback();
  }
  std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
  if (timers_.empty()) leave();
}

Timers::Timer* Timers::find(std::string_view key) const {
  for (const auto& timer : timers_) {
    if (!timer->cancelled && timer->key == key) return timer.get();
  }
  return nullptr;
}

}  // namespace wardrun
