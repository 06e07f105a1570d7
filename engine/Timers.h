// The timers of one node, each known by a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Ticker.h"

namespace wardrun {

class Timers : public Ticker {
 public:
  explicit Timers(const Node& node) : node_(node) {}

  // A timer that is already set takes the new interval and callback, and keeps its elapsed time.
  void set(std::string_view key, double interval, bool repeats, Callback callback);
  void cancel(std::string_view key);
  void cancelAll();
  bool has(std::string_view key) const { return find(key) != nullptr; }
  void tick() override;

 private:
  struct Timer {
    std::string key;
    std::int64_t setAtTick = 0;
    double interval = 0;
    bool repeats = false;
    Callback callback;
    double elapsed = 0;
    bool cancelled = false;
  };

  Timer* find(std::string_view key) const;

  const Node& node_;
  // Cancelled timers stay until the end of our next tick, as one may be the caller.
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace wardrun
