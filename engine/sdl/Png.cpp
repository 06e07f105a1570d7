#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/Handles.h"

namespace wardrun {

Image readPng(std::string_view name) {
  sdl::Owned<SDL_Surface> surface(IMG_Load(resourcePath(name).c_str()));
  if (surface && surface->format->format != sdl::kPixelFormat) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), sdl::kPixelFormat, 0));
  }
  if (!surface) {
    reportBadResource(name, SDL_GetError());
    return {};
  }
  Image image(surface->w, surface->h);
  for (int y = 0; y < image.height; ++y) {
    const Color* row = static_cast<Color*>(surface->pixels) + y * surface->pitch / sdl::kPixelBytes;
    std::transform(row, row + image.width, &image.at(0, y),
                   [](Color pixel) { return pixel.a == kOpaque ? pixel : premultiplied(pixel); });
  }
  return image;
}

bool writePng(const Image& image, std::string_view path) {
  // SDL has no read-only surface; saving does not write to this one.
  const sdl::Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(image.pixels.data()), image.width, image.height,
      SDL_BITSPERPIXEL(sdl::kPixelFormat), image.width * sdl::kPixelBytes, sdl::kPixelFormat));
  if (surface && IMG_SavePNG(surface.get(), std::string(path).c_str()) == 0) return true;
  logError("cannot write \"{}\": {}", path, SDL_GetError());
  return false;
}

}  // namespace wardrun
