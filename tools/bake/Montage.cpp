#include "tools/bake/Montage.h"

#include <fstream>
#include <sstream>

#include "tools/bake/Raster.h"

namespace wardrun::bake {
namespace {

constexpr const char* kFont = "DejaVu Sans";

struct Crop {
  double x = 0, y = 0, width = 0, height = 0, scale = 1;
};

}  // namespace

// sheet WIDTH HEIGHT RED GREEN BLUE   the sheet's size and colour, first
// crop X Y WIDTH HEIGHT SCALE         the part of each later shot to take, and how to scale it
// shot FILE X Y                       that part of a PNG, with its top left corner at X, Y
// text X Y SIZE WORDS...              a caption that starts at X on the baseline Y
void writeMontage(const fs::path& layout, const fs::path& file) {
  std::ifstream lines(layout);
  if (!lines) throw BakeError(layout, "cannot be read");
  Surface surface{nullptr, cairo_surface_destroy};
  Canvas canvas{nullptr, cairo_destroy};
  Crop crop;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) continue;
    const auto fail = [&](const std::string& why) {
      throw BakeError(layout, "line " + std::to_string(number) + ": " + why);
    };
    if (command == "sheet") {
      double width = 0, height = 0, red = 0, green = 0, blue = 0;
      if (!(words >> width >> height >> red >> green >> blue)) fail("sheet W H R G B");
      surface = makeSurface(width, height);
      canvas = makeCanvas(surface);
      cairo_set_source_rgb(canvas.get(), red, green, blue);
      cairo_paint(canvas.get());
      continue;
    }
    if (!canvas) fail("no sheet yet");
    if (command == "crop") {
      if (!(words >> crop.x >> crop.y >> crop.width >> crop.height >> crop.scale)) {
        fail("crop X Y W H SCALE");
      }
    } else if (command == "shot") {
      std::string name;
      double x = 0, y = 0;
      if (!(words >> name >> x >> y)) fail("shot FILE X Y");
      const Surface shot{cairo_image_surface_create_from_png(name.c_str()), cairo_surface_destroy};
      if (cairo_surface_status(shot.get()) != CAIRO_STATUS_SUCCESS) fail(name + " is no PNG");
      cairo_t* paper = canvas.get();
      cairo_save(paper);
      cairo_rectangle(paper, x, y, crop.width * crop.scale, crop.height * crop.scale);
      cairo_clip(paper);
      cairo_translate(paper, x, y);
      cairo_scale(paper, crop.scale, crop.scale);
      cairo_set_source_surface(paper, shot.get(), -crop.x, -crop.y);
      cairo_pattern_set_filter(cairo_get_source(paper), CAIRO_FILTER_GOOD);
      cairo_paint(paper);
      cairo_restore(paper);
    } else if (command == "text") {
      double x = 0, y = 0, size = 0;
      if (!(words >> x >> y >> size)) fail("text X Y SIZE WORDS");
      std::string text;
      std::getline(words >> std::ws, text);
      cairo_t* paper = canvas.get();
      cairo_select_font_face(paper, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(paper, size);
      cairo_set_source_rgb(paper, 0.25, 0.1, 0.25);
      cairo_move_to(paper, x, y);
      cairo_show_text(paper, text.c_str());
    } else {
      fail("unknown " + command);
    }
  }
  if (!surface) throw BakeError(layout, "has no sheet");
  writePng(surface, file);
}

}  // namespace wardrun::bake
