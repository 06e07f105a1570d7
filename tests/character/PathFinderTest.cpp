/*
 * Checks the tile map and the path search over it. The search is compared with a plain flood fill
 * on many random maps, in length and step by step, and then tried at the edges of a small map.
 */
#include <gtest/gtest.h>

#include <deque>

#include "character/PathFinder.h"
#include "engine/Random.h"

namespace wardrun {
namespace {

TEST(Graph, ConvertsBetweenPositionsAndTiles) {
  const Graph graph(10, 10, {32, 32});
  // Rows count from the top of a map 320 high: (320 - 300) / 32 is below 1, hence row 0. Less than
  // a tile outside still gives the edge tile, as with -31 below.
  EXPECT_EQ(graph.tileCoordForPosition({40, 300}), (Tile{1, 0}));
  EXPECT_EQ(graph.positionForTileCoord({1, 0}), Vec2(48, 304));
  EXPECT_EQ(graph.tileCoordForPosition({-31, 351}), (Tile{0, 0}));
}

// By flooding; -1 if the goal is out of reach.
int stepsNeeded(const Graph& graph, Tile start, Tile goal) {
  std::vector<int> steps(graph.tileCount(), -1);
  steps[graph.indexOf(start)] = 0;
  for (std::deque<Tile> next{start}; !next.empty(); next.pop_front()) {
    graph.forEachConnection(next.front(), [&](Graph::Connection step) {
      // The flood spreads in order of distance, so the first visit to a tile has the fewest steps
      // and later ones are skipped.
      if (steps[graph.indexOf(step.to)] >= 0) return;
      steps[graph.indexOf(step.to)] = steps[graph.indexOf(step.from)] + 1;
      next.push_back(step.to);
    });
  }
  return steps[graph.indexOf(goal)];
}

TEST(PathFinder, FindsAShortestWalkableWayExactlyWhenThereIsOne) {
  constexpr int kSide = 12;
  const auto anyTile = [] { return Tile{randomBelow(kSide), randomBelow(kSide)}; };
  // A fixed seed gives the same 1000 maps on each run. Walls may repeat or fall on the start or
  // goal.
  seedRandom(1);
  for (int round = 0; round < 1000; ++round) {
    Graph graph(kSide, kSide, {8, 8});
    for (int wall = 0; wall < 50; ++wall) graph.addWall(anyTile());
    const Tile start = anyTile();
    const Tile goal = anyTile();

    const std::optional<Path> path = findPath(graph, start, goal);
    // An empty path is 0 steps, for a start that is the goal; -1 on both sides means there is no
    // way.
    ASSERT_EQ(path ? std::ssize(*path) : -1, stepsNeeded(graph, start, goal));
    if (!path) continue;
    Tile here = start;
    for (const auto& [from, to] : *path) {
      ASSERT_EQ(from, here);
      ASSERT_TRUE(graph.isWalkable(to));
      ASSERT_EQ(std::abs(to.x - from.x) + std::abs(to.y - from.y), 1);
      here = to;
    }
    ASSERT_EQ(here, goal);
  }
}

TEST(PathFinder, SetsOutFromJustOffTheMapButNeverLeavesIt) {
  const Graph graph(3, 3, {8, 8});
  // One step onto the map and one along it.
  EXPECT_EQ(findPath(graph, {-1, 0}, {1, 0}).value().size(), 2U);
  EXPECT_FALSE(findPath(graph, {-2, 0}, {1, 0}));
  EXPECT_FALSE(findPath(graph, {1, 0}, {3, 0}));
}

}  // namespace
}  // namespace wardrun
