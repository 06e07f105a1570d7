// The actions that are made of other actions.
//
// A step may stop the whole that it belongs to, so every loop here asks whether it is still
// running. Each also treats its exact end apart: sums of durations round, and the last step must
// not be lost.
#include <algorithm>
#include <limits>

#include "engine/Actions.h"
#include "engine/Ticker.h"

namespace wardrun {
namespace {

double totalDuration(const ActionList& actions) {
  double total = 0;
  for (const ActionPtr& action : actions) total += action->duration();
  return total;
}

double longestDuration(const ActionList& actions) {
  double longest = 0;
  for (const ActionPtr& action : actions) longest = std::max(longest, action->duration());
  return longest;
}

// Runs its steps one after the other, `rounds` times over. It only ever moves on, so that no step
// fires twice when an ease turns time back.
class Sequence : public Action {
 public:
  Sequence(ActionList steps, double rounds)
      : Action(totalDuration(steps) * rounds),
        steps_(std::move(steps)),
        stepCount_(static_cast<double>(steps_.size()) * rounds) {}

 private:
  void onStart() override {
    stepsDone_ = 0;
    stepBegan_ = 0;
  }

  void onSeek(double time) override {
    const bool atEnd = time == duration();
    while (isRunning() && static_cast<double>(stepsDone_) < stepCount_) {
      Action& step = currentStep();
      if (!step.isRunning()) step.start(target());
      const double stepTime = time - stepBegan_;
      const bool overshoots = static_cast<double>(stepsDone_ + 1) == stepCount_;
      if (!atEnd && (overshoots || !hasReached(stepTime, step.duration()))) {
        step.seek(stepTime);
        return;
      }
      step.finish();
      stepBegan_ += step.duration();
      ++stepsDone_;
    }
  }

  void onStop() override {
    if (!steps_.empty()) currentStep().stop();
  }

  Action& currentStep() const { return *steps_[stepsDone_ % steps_.size()]; }

  ActionList steps_;
  double stepCount_;  // infinite for a loop
  std::size_t stepsDone_ = 0;
  double stepBegan_ = 0;
};

class Together : public Action {
 public:
  explicit Together(ActionList members)
      : Action(longestDuration(members)), members_(std::move(members)) {}

 private:
  void onStart() override {
    for (const ActionPtr& member : members_) member->start(target());
  }

  void onSeek(double time) override {
    for (const ActionPtr& member : members_) {
      // Only the longest follow an ease past the end.
      if (time != duration() && member->duration() == duration()) {
        member->seek(time);
      } else {
        member->advance(time);
      }
    }
  }

  void onStop() override {
    for (const ActionPtr& member : members_) member->stop();
  }

  ActionList members_;
};

}  // namespace

ActionPtr sequence(ActionList steps) {
  return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr together(ActionList members) {
  return std::make_unique<Together>(std::move(members));
}

ActionPtr repeat(int times, ActionPtr action) {
  return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr forever(ActionPtr action) {
  // A round that takes no time would never let the tick end.
  if (action->duration() == 0) action = sequence(std::move(action), delay(kTickSeconds));
  return std::make_unique<Sequence>(listOf(std::move(action)),
                                    std::numeric_limits<double>::infinity());
}

}  // namespace wardrun
