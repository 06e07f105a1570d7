// A TMX map as data: a grid of tile ids a layer, and the properties that each id carries. It is
// never drawn, as what the player sees is a picture of the room.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

namespace wardrun {

using TileId = std::uint32_t;
inline constexpr TileId kNoTile = 0;

class TileLayer {
 public:
  TileLayer() = default;
  TileLayer(int columns, std::vector<TileId> tiles) : columns_(columns), tiles_(std::move(tiles)) {}

  // Rows count from the top. Outside the map there is `kNoTile`.
  TileId tileAt(int column, int row) const;

 private:
  int columns_ = 0;
  std::vector<TileId> tiles_;
};

class TileMap {
 public:
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // Never zero, so that positions can be divided by it.
  Size tileSize() const { return tileSize_; }

  // A layer that the map lacks is reported and has no tiles.
  const TileLayer& layer(const std::string& name) const;
  // Whether `tile` carries the property at all, whatever its value.
  bool hasProperty(TileId tile, std::string_view property) const;

 private:
  friend TileMap loadTileMap(std::string_view name);

  std::string name_;
  int columns_ = 0;
  int rows_ = 0;
  Size tileSize_{1, 1};
  std::unordered_map<std::string, TileLayer> layers_;
  std::unordered_map<TileId, std::set<std::string, std::less<>>> properties_;
};

// Reads the resource called `name`, whose layers are CSV and whose tilesets are embedded. One that
// is missing or malformed is reported and gives a map of no tiles.
TileMap loadTileMap(std::string_view name);

}  // namespace wardrun
