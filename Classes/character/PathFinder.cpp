#include "character/PathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace wardrun {
namespace {

struct NodeTrace {
  Tile tile;
  int costSoFar;
  int estimatedTotal;
};

// A heap with the smallest estimate in front. It is written out because the order in which equal
// estimates leave decides the route, which must be the same with every standard library.
class PriorityQueue {
 public:
  bool empty() const { return heap_.empty(); }
  const NodeTrace& front() const { return heap_.front(); }

  void push(const NodeTrace& trace) {
    std::size_t place = heap_.size();
    heap_.push_back(trace);
    while (place > 0 && heap_[(place - 1) / 2].estimatedTotal > trace.estimatedTotal) {
      heap_[place] = heap_[(place - 1) / 2];
      place = (place - 1) / 2;
    }
    heap_[place] = trace;
  }

  void dropFront() {
    const NodeTrace moving = heap_.back();
    const std::size_t count = heap_.size() - 1;
    std::size_t place = 0;
    for (std::size_t child = 1; child < count; child = 2 * place + 1) {
      if (child + 1 < count && heap_[child + 1].estimatedTotal < heap_[child].estimatedTotal) {
        ++child;
      }
      if (heap_[child].estimatedTotal > moving.estimatedTotal) break;
      heap_[place] = heap_[child];
      place = child;
    }
    heap_[place] = moving;
    heap_.pop_back();
  }

 private:
  std::vector<NodeTrace> heap_;
};

// The best way known to a tile.
struct Way {
  int cost = std::numeric_limits<int>::max();
  Tile from;
};

int manhattanDistance(Tile a, Tile b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

Path traceBack(const Graph& graph, const std::vector<Way>& ways, Tile start, Tile goal) {
  Path path;
  for (Tile tile = goal; tile != start; tile = path.back().from) {
    path.push_back({ways[graph.indexOf(tile)].from, tile});
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace

std::optional<Path> findPath(const Graph& graph, Tile start, Tile goal) {
  if (start == goal) return Path();
  if (!graph.isWalkable(goal)) return std::nullopt;

  std::vector<Way> ways(graph.tileCount());
  // A walk may start just off the map.
  if (graph.isValidTileCoord(start)) ways[graph.indexOf(start)].cost = 0;
  PriorityQueue open;
  open.push({start, 0, manhattanDistance(start, goal)});

  // Estimates never fall along a path, so the current record stays in front until it is dropped.
  for (; !open.empty(); open.dropFront()) {
    const NodeTrace current = open.front();
    if (current.tile == goal) return traceBack(graph, ways, start, goal);
    const bool outdated =
        current.tile != start && ways[graph.indexOf(current.tile)].cost < current.costSoFar;
    if (outdated) continue;

    const int cost = current.costSoFar + 1;
    graph.forEachConnection(current.tile, [&](Graph::Connection step) {
      Way& way = ways[graph.indexOf(step.to)];
      if (cost >= way.cost) return;
      way = {cost, step.from};
      open.push({step.to, cost, cost + manhattanDistance(step.to, goal)});
    });
  }
  return std::nullopt;
}

}  // namespace wardrun
