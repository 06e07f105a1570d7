// The fixed tick, and the ordered lists of things that advance in it.
#pragma once

#include <cstddef>
#include <vector>

namespace wardrun {

inline constexpr int kTicksPerSecond = 60;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// Whether `time` has come to `end`, forgiving rounding. No length is over before time has passed.
constexpr bool hasReached(double time, double end) {
  constexpr double kSlack = 1e-5;
  return end <= 0 || (time > 0 && time >= end - kSlack);
}

class TickList;

// Something that advances once a tick for as long as it is on a list.
class Ticker {
 public:
  Ticker() = default;
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  virtual ~Ticker() { leave(); }

  virtual void tick() = 0;

  // Goes to the end of the list, unless it is on it already.
  void join(TickList& list);
  void leave();

 private:
  friend class TickList;
  TickList* list_ = nullptr;
  std::size_t slot_ = 0;
};

// Ticks its members in the order in which they joined. They may join and leave meanwhile.
class TickList {
 public:
  void tickAll();

 private:
  friend class Ticker;
  std::vector<Ticker*> members_;  // null where one has left
};

}  // namespace wardrun
