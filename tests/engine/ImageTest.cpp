// Pixels in memory: halving them, and decoding them from PNG files.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "engine/Image.h"
#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

using testing::ElementsAre;

TEST(Image, HalvesBySquaresOfFourAndRepeatsAnOddEdge) {
  Image image(3, 1);
  // The single row counts twice in each square, so the first channel averages (0 + 255 + 0 + 255)
  // / 4 = 127.5 and the second 100.5; both round up, to 128 and 101. The third column is paired
  // with itself and keeps its values.
  image.pixels = {{0, 100, 255, 255}, {255, 101, 0, 0}, {7, 8, 9, 10}};

  const Image half = halved(image);

  EXPECT_EQ(half.width, 2);
  EXPECT_EQ(half.height, 1);
  EXPECT_THAT(half.pixels, ElementsAre(Color{128, 101, 128, 128}, Color{7, 8, 9, 10}));
  // Widths go 3, 2, 1, so two halvings leave one pixel.
  EXPECT_EQ(halved(image, 2).pixels.size(), 1U);
  EXPECT_TRUE(halved(image, 0).pixels == image.pixels);
}

// A large picture wanted smaller is halved while it is read, and must come out as if halved after.
TEST(Image, DecodesHalvedAsItWouldHalveAfter) {
  const TempDir folder;
  // Odd sides round up at each step: 37, 19, 10, 5 by 23, 12, 6, 3. A side of 1 stays 1.
  for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {37, 23}, {40, 1}, {1, 9}}) {
    Image written(width, height);
    for (int i = 0; i < std::ssize(written.pixels); ++i) {
      const auto byte = [i](int salt) { return static_cast<std::uint8_t>(i * salt % 256); };
      // Divisibility by 5 is tested first, so pixel 15 gets alpha 0, not 101.
      const int alpha = i % 5 == 0 ? 0 : i % 3 == 0 ? 101 : kOpaque;
      written.pixels[i] = {byte(7), byte(13), byte(29), static_cast<std::uint8_t>(alpha)};
    }
    const std::string path = folder.path() / fmt::format("{}x{}.png", width, height);
    ASSERT_TRUE(writePng(written, path));

    const Image full = readPng(path);
    // A mismatch must end the test here, because the loop indexes both images with the same i.
    ASSERT_EQ(full.pixels.size(), written.pixels.size());
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
      // Pixels are written with straight alpha and come back premultiplied, so the halvings below
      // average premultiplied values.
      ASSERT_EQ(full.pixels[i], premultiplied(written.pixels[i])) << i;
    }
    for (const int halvings : {1, 2, 3}) {
      const Image half = readPng(path, halvings);
      const Image expected = halved(full, halvings);
      EXPECT_EQ(half.width, expected.width);
      EXPECT_EQ(half.height, expected.height);
      EXPECT_TRUE(half.pixels == expected.pixels) << width << "x" << height << ", " << halvings;
    }
  }
}

}  // namespace
}  // namespace wardrun
