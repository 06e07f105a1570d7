/*
 * Steps a node's actions once per director tick and sweeps out the stopped ones afterwards. The
 * runner joins the director's list with each new action and leaves it when no entries remain.
 */
#include "engine/ActionRunner.h"

#include <algorithm>
#include <utility>

#include "engine/Director.h"

namespace wardrun {

void ActionRunner::run(ActionPtr action) {
  Action& started = *action;
  entries_.push_back({std::move(action)});
  join(director().actionList());
  started.start(node_);
}

void ActionRunner::stopAll() {
  // Leaving comes first, so that an action started from an onStop() can join again. The loop's
  // fixed count leaves such an action running.
  leave();
  const bool wasBusy = std::exchange(busy_, true);
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) entries_[i].action->stop();
  busy_ = wasBusy;
  if (!busy_) dropStopped();
}

int ActionRunner::count() const {
  return static_cast<int>(
      std::ranges::count_if(entries_, [](const Entry& e) { return e.action->isRunning(); }));
}

void ActionRunner::tick() {
  const std::int64_t now = director().tickCount();
  busy_ = true;
  // By index, since an action that a callback starts takes its first step in this very loop.
  for (std::size_t i = 0; i < entries_.size() && node_.isActive(); ++i) {
    Entry& entry = entries_[i];
    if (std::exchange(entry.lastTick, now) == now) continue;
    // The step count is read and raised before advance() runs, because a callback in there may
    // start an action and reallocate entries_, after which `entry` dangles. The first step is at
    // time 0.
    entry.action->advance(entry.stepsTaken++ * kTickSeconds);
  }
  busy_ = false;
  dropStopped();
}

void ActionRunner::dropStopped() {
  std::erase_if(entries_, [](const Entry& e) { return !e.action->isRunning(); });
  if (entries_.empty()) leave();
}

}  // namespace wardrun
