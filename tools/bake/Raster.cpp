/*
 * Renders a picture's SVG with librsvg onto a cairo surface and writes surfaces as PNG files.
 * Cairo keeps colours multiplied by alpha, so `writePng` first divides that out and fills the
 * clear pixels at edges, then hands the bytes to libpng.
 */
#include "tools/bake/Raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wardrun::bake {
namespace {

// `writePng` passes these bytes straight to libpng, so their order must match PNG_FORMAT_RGBA.
struct Pixel {
  uint8_t red, green, blue, alpha;
};

Pixel straightened(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  // Leaves before the division by alpha below.
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    const uint32_t value = (premultiplied >> shift) & 0xff;
    // Half of alpha is added to round to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128.
    return static_cast<uint8_t>(alpha == 255 ? value
                                             : std::min(255u, (value * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Gives each clear pixel the colour of its most opaque neighbour.
void bleedEdges(std::vector<Pixel>& pixels, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = pixels[y * width + x];
      if (pixel.alpha != 0) continue;
      Pixel best{};
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          const Pixel& neighbour = pixels[row * width + column];
          if (neighbour.alpha > best.alpha) best = neighbour;
        }
      }
      // Alpha stays 0, so a filled pixel is not picked as a neighbour later and the colour spreads
      // by one pixel, whatever the scan order. With nothing but clear neighbours the pixel becomes
      // clear black.
      pixel = {best.red, best.green, best.blue, 0};
    }
  }
}

}  // namespace

Surface makeSurface(double width, double height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(width)),
                                     static_cast<int>(std::lround(height))),
          cairo_surface_destroy};
}

Canvas makeCanvas(const Surface& surface) {
  return {cairo_create(surface.get()), cairo_destroy};
}

Surface render(const Picture& picture, double scale) {
  Surface surface = makeSurface(picture.width * scale, picture.height * scale);
  const Canvas canvas = makeCanvas(surface);
  // From here on the canvas counts in design units, which is why `area` below is not scaled.
  cairo_scale(canvas.get(), scale, scale);

  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()),
                                picture.svg.size(), &error),
      g_object_unref);
  const RsvgRectangle area{0, 0, picture.width, picture.height};
  if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &area, &error)) {
    throw BakeError(picture.sheet, picture.name + ": " + error->message);
  }
  return surface;
}

void writePng(const Surface& surface, const fs::path& file) {
  // Cairo may hold back drawing, so it must finish before the pixels are read directly.
  cairo_surface_flush(surface.get());
  const int width = cairo_image_surface_get_width(surface.get());
  const int height = cairo_image_surface_get_height(surface.get());
  // Rows of 32-bit pixels have no padding.
  const auto* source =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  std::transform(source, source + pixels.size(), pixels.begin(), straightened);
  bleedEdges(pixels, width, height);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows are packed.
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw BakeError(file, image.message);
  }
}

}  // namespace wardrun::bake
