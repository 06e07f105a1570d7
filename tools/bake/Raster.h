// Turns pictures into pixels, and pixels into PNG files.
#pragma once

#include <cairo.h>

#include <memory>

#include "tools/bake/Picture.h"

namespace wardrun::bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface makeSurface(double width, double height);
Canvas makeCanvas(const Surface& surface);

Surface render(const Picture& picture, double scale);

// Writes straight alpha. Clear pixels take the colour of the edge beside them, so that smooth
// scaling mixes no black into it.
void writePng(const Surface& surface, const fs::path& file);

}  // namespace wardrun::bake
