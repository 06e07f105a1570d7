#include "hospital/floor/FloorPlan.h"

#include <algorithm>

namespace wardrun {

const Treatment* FloorPlan::treatment(int step) const {
  const auto found = std::ranges::find(treatments, step, &Treatment::activity);
  return found == treatments.end() ? nullptr : &*found;
}

std::optional<int> FloorPlan::countsAs(int step) const {
  if (step == rooms.step) return rooms.activity;
  const Treatment* done = treatment(step);
  // A fever takes two steps but is one activity, which is done with the second.
  if (!done || done->work == Work::kThermometer) return std::nullopt;
  return done->work == Work::kIceBag ? general::kFeverCheck : step;
}

}  // namespace wardrun
