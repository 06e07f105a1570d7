#include <SDL_image.h>

#include <string>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/Handles.h"

namespace wardrun {

namespace {

// A surface over the image's own pixels. SDL has no read-only one.
sdl::Owned<SDL_Surface> surfaceOver(const Image& image) {
  return sdl::Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(image.pixels.data()), image.width, image.height,
      SDL_BITSPERPIXEL(sdl::kPixelFormat), image.width * sdl::kPixelBytes, sdl::kPixelFormat));
}

}  // namespace

Image readPng(std::string_view name) {
  const sdl::Owned<SDL_Surface> decoded(IMG_Load(resourcePath(name).c_str()));
  Image image = decoded ? Image(decoded->w, decoded->h) : Image();
  if (!decoded || SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(image).get(), nullptr) != 0) {
    reportBadResource(name, SDL_GetError());
    return {};
  }
  for (Color& pixel : image.pixels) {
    if (pixel.a != kOpaque) pixel = pixel.a == 0 ? kClear : premultiplied(pixel);
  }
  return image;
}

bool writePng(const Image& image, std::string_view path) {
  const sdl::Owned<SDL_Surface> surface = surfaceOver(image);
  if (surface && IMG_SavePNG(surface.get(), std::string(path).c_str()) == 0) return true;
  logError("cannot write \"{}\": {}", path, SDL_GetError());
  return false;
}

}  // namespace wardrun
