/*
 * Draws a sheet's pictures in rows on one image, in two passes. The first places a `Cell` for each
 * picture and finds how far the rows reach; only then can the surface be made at the right size,
 * and the second pass draws the cells on it.
 */
#include "tools/bake/Preview.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/Raster.h"

namespace wardrun::bake {
namespace {

constexpr double kRowWidth = 1600;
constexpr double kGap = 12;
constexpr double kFontSize = 11;
constexpr double kLetterWidth = 0.61 * kFontSize;
constexpr double kCaptionHeight = 14;

struct Cell {
  // Points into the vector in `writePreview`, which must not change while cells are in use.
  const Picture* picture;
  double x, y;
};

void draw(cairo_t* canvas, const Cell& cell, double scale) {
  const Picture& picture = *cell.picture;
  cairo_set_source_rgb(canvas, 0.56, 0.61, 0.67);
  cairo_rectangle(canvas, cell.x, cell.y, picture.width * scale, picture.height * scale);
  cairo_fill(canvas);
  // Cairo's source pattern holds its own reference, so the rendered surface outlives this
  // statement.
  cairo_set_source_surface(canvas, render(picture, scale).get(), cell.x, cell.y);
  cairo_paint(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_move_to(canvas, cell.x, cell.y + picture.height * scale + kFontSize);
  cairo_show_text(canvas, picture.name.c_str());
}

}  // namespace

void writePreview(const fs::path& sheet, const fs::path& file, double scale) {
  Drawings drawings;
  const std::vector<Picture> pictures = cutPictures(sheet, drawings);
  if (pictures.empty()) throw BakeError(sheet, "has no pictures");

  std::vector<Cell> cells;
  double x = kGap, y = kGap, right = 0, bottom = 0;
  for (const Picture& picture : pictures) {
    // A 20-letter name needs 134.2, so a picture 64 wide still takes a cell of 135 plus the gap.
    const double width = std::max(picture.width * scale, picture.name.size() * kLetterWidth);
    // The first test keeps a picture wider than a row from wrapping when it already starts one.
    if (x > kGap && x + width > kRowWidth) {
      x = kGap;
      y = bottom;
    }
    cells.push_back({&picture, x, y});
    x += std::ceil(width) + kGap;
    right = std::max(right, x);
    // Covers the tallest cell so far with its caption and gap, so the next row can start right
    // here.
    bottom = std::max(bottom, y + std::ceil(picture.height * scale) + kCaptionHeight + kGap);
  }

  const Surface surface = makeSurface(right, bottom);
  const Canvas canvas = makeCanvas(surface);
  cairo_set_source_rgb(canvas.get(), 0.42, 0.47, 0.54);
  cairo_paint(canvas.get());
  cairo_select_font_face(canvas.get(), "monospace", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.get(), kFontSize);
  for (const Cell& cell : cells) draw(canvas.get(), cell, scale);
  writePng(surface, file);
}

}  // namespace wardrun::bake
