/*
 * Loads small tile maps from a temporary folder and checks tile lookup, properties and the
 * handling of bad files. The tests share one good map text; the second breaks it in one place at a
 * time and expects a map that reports no tile yet can still be used.
 */
#include "engine/TileMap.h"

#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

// The last tile is a mirrored wall.
constexpr std::string_view kMap = R"(<map width="3" height="2" tilewidth="8" tileheight="4">
  <tileset firstgid="5">
    <tile id="1"><properties><property name="Wall" value=""/></properties></tile>
  </tileset>
  <layer name="Background"><data encoding="csv">
0,6,5,
5,0,2147483654
</data></layer></map>)";

TEST(TileMap, FindsPropertiesByColumnAndRowFromTheTop) {
  const TempDir folder;
  const TileMap map = loadTileMap(folder.write("room.tmx", kMap));
  EXPECT_EQ(map.columns(), 3);
  EXPECT_EQ(map.rows(), 2);
  EXPECT_EQ(map.tileSize(), (Size{8, 4}));

  const TileLayer& layer = map.layer("Background");
  std::string walls;
  for (int row = -1; row <= 2; ++row) {
    // Both loops go one step outside the map, where no tile has a property. Tile ids start at 5,
    // so the wall with id 1 is number 6; 2147483654 is 2^31 + 6, the same wall with its mirror bit
    // set.
    for (int column = -1; column <= 3; ++column) {
      walls += map.hasProperty(layer.tileAt(column, row), "Wall") ? '#' : '.';
    }
    walls += ' ';
  }
  EXPECT_EQ(walls, "..... ..#.. ...#. ..... ");
  EXPECT_FALSE(map.hasProperty(layer.tileAt(1, 0), "Door"));
}

TEST(TileMap, ABadFileIsReportedOnceAndHasNoTiles) {
  // In turn: an unclosed map, a tile too few, a tile that is no number, tiles without width, far
  // too many rows, a tileset kept in another file, and a missing layer.
  const std::pair<std::string_view, std::string_view> kDamages[] = {
      {"</map>", ""},
      {"0,6,5,", "0,6,"},
      {"0,6,5,", "0,six,5,"},
      {"tilewidth=\"8\"", "tilewidth=\"0\""},
      {"height=\"2\"", "height=\"2000000000\""},
      {"firstgid=\"5\"", "source=\"other.tsx\""},
      {"Background", "Ground"},
  };
  const TempDir folder;
  for (const auto& [good, bad] : kDamages) {
    std::string text(kMap);
    const std::string path = folder.write("a.tmx", text.replace(text.find(good), good.size(), bad));
    const LogCapture log;
    const TileMap map = loadTileMap(path);
    EXPECT_EQ(map.layer("Background").tileAt(1, 0), kNoTile) << bad;
    // The width stays above zero even for a bad map, so dividing by it still works.
    EXPECT_GT(map.tileSize().width, 0);
    EXPECT_THAT(takeBadResources(), testing::ElementsAre(path));
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

}  // namespace
}  // namespace wardrun
