/*
 * Builds the grid of tiles, from a map's walls or open across the window, and converts between
 * positions and tiles. Walls go in before the graph is handed out as const, so its sharers cannot
 * add more.
 */
#include "character/Graph.h"

#include <cmath>

#include "engine/TileMap.h"

namespace wardrun {

std::shared_ptr<const Graph> Graph::createWithScene(const TileMap& map,
                                                    const TileLayer& wallsLayer) {
  auto graph = std::make_shared<Graph>(map.columns(), map.rows(), map.tileSize());
  for (int row = 0; row < map.rows(); ++row) {
    for (int column = 0; column < map.columns(); ++column) {
      if (map.hasProperty(wallsLayer.tileAt(column, row), "Wall")) graph->addWall({column, row});
    }
  }
  return graph;
}

std::shared_ptr<const Graph> Graph::createOpen() {
  constexpr float kTile = 8;
  return std::make_shared<Graph>(static_cast<int>(kWindowSize.width / kTile),
                                 static_cast<int>(kWindowSize.height / kTile), Size{kTile, kTile});
}

Graph::Graph(int columns, int rows, Size tileSize)
    : columns_(columns), rows_(rows), tileSize_(tileSize), walls_(tileCount()) {}

// Positions count upwards and rows downwards, hence the flip: with 10 rows 8 high, y 75 gives (80
// - 75) / 8, row 0, whose centre is y 76.
Tile Graph::tileCoordForPosition(Vec2 position) const {
  return {static_cast<int>(position.x / tileSize_.width),
          static_cast<int>((rows_ * tileSize_.height - position.y) / tileSize_.height)};
}

Vec2 Graph::positionForTileCoord(Tile tile) const {
  return {std::trunc((tile.x + 0.5) * tileSize_.width),
          std::trunc((rows_ - tile.y - 0.5) * tileSize_.height)};
}

}  // namespace wardrun
