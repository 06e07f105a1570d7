// The running actions of one node, advanced in the order in which they were started.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Action.h"
#include "engine/Ticker.h"

namespace wardrun {

class ActionRunner : public Ticker {
 public:
  explicit ActionRunner(Node& node) : node_(node) {}

  void run(ActionPtr action);
  void stopAll();
  int count() const;
  void tick() override;

 private:
  struct Entry {
    ActionPtr action;
    int stepsTaken = 0;
    std::int64_t lastTick = -1;
  };

  void dropStopped();

  Node& node_;
  std::vector<Entry> entries_;
  // A callback may stop the very action that is calling it, so none is freed while we are in one.
  bool busy_ = false;
};

}  // namespace wardrun
