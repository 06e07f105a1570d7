/*
 * Paints laid-out text into an image in layers, from coverage masks that hold shape without
 * colour. textPicture works out the area at once and gives the texture makers that run rasterise
 * later. Layout positions are in design units with y upwards, while images are in pixels with rows
 * counted downwards, so rasterise converts each line's start before painting.
 */
#include "engine/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/Coverage.h"
#include "engine/Fonts.h"
#include "engine/Texture.h"

namespace wardrun {
namespace {

// As shares of the font size.
constexpr float kOverhang = 0.4F;  // room for descenders, accents and glyphs that lean out
constexpr float kUnderlineDepth = 0.12F;
constexpr float kUnderlineThickness = 0.07F;

int toPixels(float units) {
  return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

Rect inkArea(const TextLayout& layout, const LabelStyle& style) {
  const float margin =
      kOverhang * layout.fontSize + style.outline.width + style.shadow.offset.length();
  // Whatever the alignment, the widest line reaches furthest both ways.
  const TextLine& widest = *std::ranges::max_element(layout.lines, {}, &TextLine::width);
  // Rounded outwards to whole units, so no ink is cut: a left edge of 2.3 becomes 2 and a right
  // edge of 7.1 becomes 8.
  const float left = std::floor(widest.start.x - margin);
  const float bottom = std::floor(layout.lines.back().start.y - margin);
  const float right = std::ceil(widest.start.x + widest.width + margin);
  const float top = std::ceil(layout.lines.front().start.y + layout.fontSize + margin);
  return {left, bottom, right - left, top - bottom};
}

void underline(Coverage& target, Vec2 start, float width, float fontSize) {
  // Rows count downwards, so adding the depth puts the line below the baseline.
  const int top = static_cast<int>(start.y) + toPixels(kUnderlineDepth * fontSize);
  const int left = static_cast<int>(start.x);
  for (int y = 0; y < toPixels(kUnderlineThickness * fontSize); ++y) {
    for (int x = 0; x < toPixels(width); ++x) target.raise(left + x, top + y, kOpaque);
  }
}

// Lays `color` over the image in the given shape, moved by `offset` design units.
void fill(Image& image, const Coverage& shape, Color color, Vec2 offset = {}) {
  const int right = toPixels(offset.x);
  const int up = toPixels(offset.y);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Each pixel looks back to where its ink came from. For a shift of 3 right and 2 up, pixel
      // (10, 10) reads the shape at (7, 12).
      const std::uint8_t alpha = multiplied(shape.at(x - right, y + up), color.a);
      if (alpha == 0) continue;
      // The new colour is weighted by its alpha and the old pixel by what that leaves, so the
      // image holds colours already multiplied by alpha.
      const auto over = [alpha](int above, int below) {
        return static_cast<std::uint8_t>(multiplied(above, alpha) +
                                         multiplied(below, kOpaque - alpha));
      };
      Color& pixel = image.at(x, y);
      pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b),
               over(kOpaque, pixel.a)};
    }
  }
}

Image rasterise(const TextLayout& layout, const LabelStyle& style, const Rect& area) {
  Image image(toPixels(area.width), toPixels(area.height));
  Coverage letters(image.width, image.height);
  for (const TextLine& line : layout.lines) {
    const Vec2 start = Vec2{line.start.x - area.x, area.top() - line.start.y} * kPixelsPerUnit;
    paintText(letters, line.text, style.font, toPixels(layout.fontSize), start);
    if (style.underline) underline(letters, start, line.width, layout.fontSize);
  }
  Coverage outlined(image.width, image.height);
  // The shadow is cast from this shape too, so it takes in the outline.
  outlined.add(letters, 0, 0, style.outline.width * kPixelsPerUnit);

  // Back to front: each fill covers what lies under it, so the letters come last.
  if (style.shadow.offset != Vec2{}) fill(image, outlined, style.shadow.color, style.shadow.offset);
  if (style.outline.width > 0) fill(image, outlined, style.outline.color);
  fill(image, letters, style.color);
  return image;
}

}  // namespace

TextPicture textPicture(const TextLayout& layout, const LabelStyle& style) {
  // inkArea reads the first, last and widest lines, so it needs at least one.
  if (layout.lines.empty()) return {std::make_shared<Texture>()};
  const Rect area = inkArea(layout, style);
  // Copies the layout, style and area, because the texture calls this after textPicture has
  // returned.
  const auto make = [=](int halvings) { return halved(rasterise(layout, style, area), halvings); };
  return {std::make_shared<Texture>(Size{area.width, area.height}, make,
                                    [make](int halvings) {
                                      return DecodedPng{make(halvings), {}};
                                    }),
          {area.x, area.y}};
}

}  // namespace wardrun
