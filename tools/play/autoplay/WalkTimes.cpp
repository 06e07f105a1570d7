/*
 * Turns a count of steps between tiles into seconds, one tick a step. The counts come from a
 * breadth-first flood outward from the goal.
 */
#include "tools/play/autoplay/WalkTimes.h"

#include "engine/Ticker.h"

namespace wardrun {

double WalkTimes::seconds(Vec2 from, Vec2 goal) {
  const Tile start = graph_.tileCoordForPosition(from);
  const Tile end = graph_.tileCoordForPosition(goal);
  std::vector<std::uint16_t>& steps = stepsTo_[graph_.indexOf(end)];
  if (steps.empty()) steps = flood(end);
  return graph_.isValidTileCoord(start) ? steps[graph_.indexOf(start)] * kTickSeconds : 0;
}

std::vector<std::uint16_t> WalkTimes::flood(Tile goal) const {
  std::vector<std::uint16_t> steps(graph_.tileCount());
  std::vector<Tile> reached{goal};
  for (std::size_t next = 0; next < reached.size(); ++next) {
    graph_.forEachConnection(reached[next], [&](Graph::Connection step) {
      // Zero also means not yet reached, so the goal needs its own check; tiles never reached keep
      // zero.
      if (step.to == goal || steps[graph_.indexOf(step.to)] != 0) return;
      steps[graph_.indexOf(step.to)] = steps[graph_.indexOf(step.from)] + 1;
      reached.push_back(step.to);
    });
  }
  return steps;
}

}  // namespace wardrun
