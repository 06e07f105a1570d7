// The A* search for a shortest way between two tiles.
#pragma once

#include <optional>
#include <vector>

#include "character/Graph.h"

namespace wardrun {

using Path = std::vector<Graph::Connection>;

// The steps in walking order, none from a tile to itself. There is no path at all to a wall, to a
// tile off the map or to one that is cut off.
std::optional<Path> findPath(const Graph& graph, Tile start, Tile goal);

}  // namespace wardrun
