// Where one can walk on a floor: its tiles, each joined to those of its four neighbours that are
// not walls. The map lies at the floor's origin. A floor makes one, which its characters share.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace wardrun {

class TileLayer;
class TileMap;

// Columns count from the left and rows from the top.
struct Tile {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Tile&) const = default;
};

class Graph {
 public:
  // One step of a walk.
  struct Connection {
    Tile from;
    Tile to;
  };

  // The tiles of `wallsLayer` that carry the property "Wall" are closed. Neither argument is kept.
  static std::shared_ptr<const Graph> createWithScene(const TileMap& map,
                                                      const TileLayer& wallsLayer);
  // The whole window, without walls.
  static std::shared_ptr<const Graph> createOpen();
  // A graph without walls.
  Graph(int columns, int rows, Size tileSize);
  void addWall(Tile tile) { walls_[indexOf(tile)] = true; }

  Tile tileCoordForPosition(Vec2 position) const;
  // The tile's centre.
  Vec2 positionForTileCoord(Tile tile) const;
  bool isValidTileCoord(Tile tile) const {
    return tile.x >= 0 && tile.x < columns_ && tile.y >= 0 && tile.y < rows_;
  }
  bool isWalkable(Tile tile) const { return isValidTileCoord(tile) && !walls_[indexOf(tile)]; }

  // Calls `visit` for each step that leaves `from`. The order decides between paths of one length.
  template <class Visitor>
  void forEachConnection(Tile from, Visitor visit) const {
    const auto [x, y] = from;
    for (Tile to : {Tile{x + 1, y}, Tile{x, y + 1}, Tile{x - 1, y}, Tile{x, y - 1}}) {
      if (isWalkable(to)) visit(Connection{from, to});
    }
  }

  // For tables that hold something a tile.
  int tileCount() const { return columns_ * rows_; }
  int indexOf(Tile tile) const { return tile.y * columns_ + tile.x; }

 private:
  int columns_;
  int rows_;
  Size tileSize_;
  std::vector<std::uint8_t> walls_;
};

}  // namespace wardrun
