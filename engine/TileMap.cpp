/*
 * Turns a TMX file into layers of tile ids and a table of the property names that each id carries,
 * which the lookups then read. Loading checks the size, then the tilesets, then the layers. At the
 * first failure it reports why and drops the partly built map for an empty one, which keeps the
 * name for later reports.
 */
#include "engine/TileMap.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "engine/Resources.h"

namespace wardrun {
namespace {

// A map editor keeps a tile's flips and turns in the top bits of its id.
constexpr TileId kIdBits = 0x0fffffff;

bool isSeparator(char letter) {
  return letter == ',' || letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

// Separators in a row count as one, and blank text gives an empty list. A word, or a number too
// large for 32 bits, gives nullopt. The mask makes 2147483653, which is 0x80000005, a plain 5.
std::optional<std::vector<TileId>> parseCsv(std::string_view text) {
  std::vector<TileId> tiles;
  const char* next = text.data();
  const char* end = next + text.size();
  while ((next = std::find_if_not(next, end, isSeparator)) != end) {
    TileId tile = kNoTile;
    const auto [stop, error] = std::from_chars(next, end, tile);
    if (error != std::errc{}) return std::nullopt;
    tiles.push_back(tile & kIdBits);
    next = stop;
  }
  return tiles;
}

}  // namespace

TileId TileLayer::tileAt(int column, int row) const {
  // A column past the edge must stop here, since its index would fall in the next row: with 10
  // columns, column 10 of row 0 is index 10, where row 1 starts. Rows past the bottom fail the
  // size check below.
  if (column < 0 || column >= columns_ || row < 0) return kNoTile;
  const std::size_t index = static_cast<std::size_t>(row) * columns_ + column;
  return index < tiles_.size() ? tiles_[index] : kNoTile;
}

const TileLayer& TileMap::layer(const std::string& name) const {
  const auto found = layers_.find(name);
  if (found != layers_.end()) return found->second;
  reportBadResource(name_, "it has no layer " + name);
  // Static, so that the reference stays good after the call.
  static const TileLayer kEmpty;
  return kEmpty;
}

bool TileMap::hasProperty(TileId tile, std::string_view property) const {
  const auto found = properties_.find(tile);
  return found != properties_.end() && found->second.contains(property);
}

TileMap loadTileMap(std::string_view name) {
  const auto refuse = [name](std::string_view why) {
    reportBadResource(name, why);
    TileMap empty;
    empty.name_ = name;
    return empty;
  };

  pugi::xml_document document;
  const auto parsed = document.load_file(resourcePath(name).c_str());
  if (!parsed) return refuse(parsed.description());

  const pugi::xml_node root = document.child("map");
  TileMap map;
  map.name_ = name;
  map.columns_ = root.attribute("width").as_int();
  map.rows_ = root.attribute("height").as_int();
  const int tileWidth = root.attribute("tilewidth").as_int();
  const int tileHeight = root.attribute("tileheight").as_int();
  // A missing attribute or map element reads as 0, so it is refused here too.
  if (std::min({map.columns_, map.rows_, tileWidth, tileHeight}) <= 0) {
    return refuse("it gives no size for the map or its tiles");
  }
  map.tileSize_ = {static_cast<float>(tileWidth), static_cast<float>(tileHeight)};

  for (const pugi::xml_node tileset : root.children("tileset")) {
    if (tileset.attribute("source")) return refuse("a tileset is not embedded");
    for (const pugi::xml_node tile : tileset.children("tile")) {
      // Ids within a tileset are relative to its first: firstgid 101 and id 4 make 105, the id
      // that layers hold.
      const TileId id = tileset.attribute("firstgid").as_uint(1) + tile.attribute("id").as_uint();
      for (const pugi::xml_node property : tile.child("properties").children("property")) {
        map.properties_[id].emplace(property.attribute("name").value());
      }
    }
  }

  for (const pugi::xml_node layer : root.children("layer")) {
    auto tiles = parseCsv(layer.child_value("data"));
    if (!tiles || tiles->size() != static_cast<std::size_t>(map.columns_) * map.rows_) {
      return refuse("a layer is not CSV with one id a tile");
    }
    // Of two layers with one name, the first stays.
    map.layers_.try_emplace(layer.attribute("name").value(), map.columns_, std::move(*tiles));
  }
  if (map.layers_.empty()) return refuse("it has no layers");
  return map;
}

}  // namespace wardrun
