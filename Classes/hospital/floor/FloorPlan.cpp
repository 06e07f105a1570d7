#include "hospital/floor/FloorPlan.h"

#include <algorithm>

namespace wardrun {

const Treatment* FloorPlan::treatment(int step) const {
  const auto found = std::ranges::find(treatments, step, &Treatment::activity);
  return found == treatments.end() ? nullptr : &*found;
}

int FloorPlan::stationKindFor(int step) const {
  if (const Treatment* done = treatment(step)) return done->stationKind;
  return step == rooms.step ? rooms.kind : step;
}

std::optional<int> FloorPlan::countsAs(int step) const {
  if (step == rooms.step) return rooms.activity;
  const Treatment* done = treatment(step);
  // A fever takes two steps but is one activity, which is done with the second.
  if (!done || done->work == Work::kThermometer) return std::nullopt;
  return done->work == Work::kIceBag ? general::kFeverCheck : step;
}

}  // namespace wardrun
