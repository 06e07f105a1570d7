// Runs the real baker on small sheets.
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Rgba = std::array<int, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Lies away from the sheet's origin, so the pixel tests also show that a cut picture starts at its
// own corner.
std::string picture(const std::string& name, const std::string& content = "") {
  return "<svg data-file='" + name + "' x='70' y='90' width='20' height='10'>" + content + "</svg>";
}

// Lays out the folders that the baker's command names: art for sheets, files for plain copies and
// out for results.
class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    fs::create_directories(dir_.path() / "art/theme");
    fs::create_directories(dir_.path() / "files/maps");
    dir_.write("art/palette.css", "/* colours */ .warm { fill:#f00 } .cold { fill:#00f }");
  }

  void sheet(const std::string& name, const std::string& content) {
    const std::string head =
        "<svg xmlns='http://www.w3.org/2000/svg'>\n<style>@import url(../palette.css);</style>\n";
    dir_.write("art/theme/" + name, head + content + "</svg>");
  }

  // Gives what the baker said.
  std::string bake(bool succeeds = true) {
    // The baker is looked for beside the test's own executable, wherever the test is started from.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("wardrun-bake");
    const std::string command =
        "cd '" + dir_.path().string() + "' && '" + baker.string() + "' art files out >log 2>&1";
    // The baker runs inside the folder, so the paths in its messages are relative, such as
    // art/theme/a.svg.
    const int status = std::system(command.c_str());
    std::string said;
    // Keeps the first line alone, which is what the tests compare.
    std::getline(std::ifstream(dir_.path() / "log"), said);
    EXPECT_EQ(status == 0, succeeds) << said;
    return said;
  }

  fs::path baked(const std::string& name) const { return dir_.path() / "out" / name; }

  auto load(const std::string& name) const {
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(IMG_Load(baked(name).c_str()),
                                                                    SDL_FreeSurface);
  }

  Rgba pixel(const std::string& name, int x, int y) const {
    const auto image = load(name);
    // No real channel is negative, so a missing picture fails the comparison instead of crashing.
    if (!image) return {-1, -1, -1, -1};
    // Takes four bytes a pixel, in the order red, green, blue, alpha. Rows are pitch bytes apart,
    // which may be more than the width needs.
    const auto* bytes = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
  }

  TempDir dir_;
};

TEST_F(BakeTest, BakesAtTwiceTheDesignSizeWithStraightAlphaAndNoFringe) {
  sheet("a.svg", picture("A.png", "<rect class='warm' width='5' height='10' opacity='.5'/>"));
  bake();
  const auto image = load("A.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->w, 40);
  EXPECT_EQ(image->h, 20);
  // The rectangle is 5 units wide, so it covers pixels 0 to 9. Half of 255 rounds to 128 in the
  // alpha, while red stays at 255 because the colour is not multiplied by it.
  EXPECT_EQ(pixel("A.png", 9, 5), (Rgba{255, 0, 0, 128}));
  // The first clear pixel still carries its neighbour's red, so that smoothing across the edge
  // brings in no dark rim.
  EXPECT_EQ(pixel("A.png", 10, 5), (Rgba{255, 0, 0, 0}));
}

// Both sheets define an id "paint", and each url(#paint) must find the one in its own file. In
// pixels, 0 to 9 are red by the class on the use, 10 to 19 blue by the shared gradient, and 20 to
// 29 red by the sheet's own. B.png must match A.png, although the picture it borrows sits at x 50.
TEST_F(BakeTest, BorrowsFromOtherFilesAndPicturesWithoutMixingUpIds) {
  sheet("shared.svg",
        "<linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>"
        "<g id='pair'><rect width='5' height='5'/>"
        "<rect x='5' width='5' height='5' fill='url(#paint)'/></g>");
  sheet("a.svg",
        "<linearGradient id='paint'><stop stop-color='#f00'/></linearGradient>"
        "<svg id='first' data-file='A.png' x='50' width='20' height='10'>"
        "<use href='shared.svg#pair' class='warm'/>"
        "<rect x='10' width='5' height='5' fill='url(#paint)'/></svg>" +
            picture("B.png", "<use href='#first'/>"));
  bake();
  for (const char* name : {"A.png", "B.png"}) {
    EXPECT_EQ(pixel(name, 5, 5), kRed) << name;
    EXPECT_EQ(pixel(name, 15, 5), kBlue) << name;
    EXPECT_EQ(pixel(name, 25, 5), kRed) << name;
  }
}

// The box is as wide as its use, 10, less 2 by the trim, so 8. It starts at 4 + 1 = 5 and ends at
// 13, which is pixels 10 to 25. Row 19 is the last one, so the box also fills the height.
TEST_F(BakeTest, ASymbolStretchesToItsUse) {
  sheet("a.svg",
        "<symbol id='box'><rect x='1' width='100%' height='100%' data-trim='2 0'/></symbol>" +
            picture("A.png", "<use href='#box' class='cold' x='4' width='10'/>"));
  bake();
  EXPECT_EQ(pixel("A.png", 9, 19)[3], 0);
  EXPECT_EQ(pixel("A.png", 10, 19), kBlue);
  EXPECT_EQ(pixel("A.png", 25, 19), kBlue);
  EXPECT_EQ(pixel("A.png", 26, 19)[3], 0);
}

TEST_F(BakeTest, MakesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
  const std::string warm = picture("A.png", "<rect class='warm' width='5' height='5'/>");
  // The blank in the second name checks that the ledger keeps names whole.
  sheet("a.svg", warm + picture("B b.png", "<rect class='cold' width='5' height='5'/>"));
  dir_.write("files/maps/floor.tmx", "map");
  EXPECT_EQ(bake(), "Resources made: 3");
  EXPECT_TRUE(fs::exists(baked("floor.tmx")));
  EXPECT_EQ(bake(), "Resources made: 0");

  dir_.write("art/palette.css", ".warm { fill:blue } .cold { fill:#00f }");
  // Only the warm rule changed, so the picture that uses the cold one is left as it is, though
  // both come from one sheet.
  EXPECT_EQ(bake(), "Resources made: 1");
  EXPECT_EQ(pixel("A.png", 1, 1), kBlue);

  dir_.write("out/tune.mp3", "made by another step");
  sheet("a.svg", warm);
  fs::remove(baked("floor.tmx"));
  // The one file made is the deleted map. A.png is unchanged though its sheet was rewritten, and
  // removing "B b.png" does not count.
  EXPECT_EQ(bake(), "Resources made: 1");
  EXPECT_FALSE(fs::exists(baked("B b.png")));
  EXPECT_TRUE(fs::exists(baked("tune.mp3")));
}

TEST_F(BakeTest, AFaultySheetFailsWithItsNameAndTheReason) {
  // Each content goes into b.svg beside a valid a.svg, so every round has one fault, and the
  // message must name b.svg as its place.
  const std::pair<std::string, std::string> cases[] = {
      {"<g>", "line 3"},
      {picture("Taken.png"), "Taken.png is also in art/theme/a.svg"},
      {picture("../B.png"), "not a plain file name"},
      {"<svg data-file='B.png' width='5'/>", "B.png needs a height"},
      {"<g>" + picture("B.png") + "</g>", "directly inside the sheet"},
      {picture("B.png", "<use href='a.svg#gone'/>"), "a.svg#gone, which does not exist"},
      {picture("B.png", "<g fill='url(gone.svg#x)'/>"), "gone.svg, which does not exist"},
      {"<g id='x'/><g id='x'/>", "two elements have the id"},
      {"<symbol id='x'><use href='#x'/></symbol>" + picture("B.png", "<use href='#x'/>"),
       "uses itself"},
  };
  sheet("a.svg", picture("Taken.png"));
  for (const auto& [content, reason] : cases) {
    sheet("b.svg", content);
    EXPECT_THAT(bake(false), testing::AllOf(HasSubstr("b.svg: "), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace wardrun
