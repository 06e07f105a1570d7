// How long the walk between two points of a floor takes.
#pragma once

#include <cstdint>
#include <vector>

#include "character/Graph.h"

namespace wardrun {

class WalkTimes {
 public:
  explicit WalkTimes(const Graph& graph) : graph_(graph), stepsTo_(graph.tileCount()) {}

  // The first question about each goal floods the whole map.
  double seconds(Vec2 from, Vec2 goal);

 private:
  std::vector<std::uint16_t> flood(Tile goal) const;

  const Graph& graph_;
  std::vector<std::vector<std::uint16_t>> stepsTo_;  // by goal, then by start
};

}  // namespace wardrun
