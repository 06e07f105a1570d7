// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace wardrun::sdl {

struct Destroy {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Object>
using Owned = std::unique_ptr<Object, Destroy>;

// The byte order of Color, and the size of one.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;
inline constexpr int kPixelBytes = 4;

}  // namespace wardrun::sdl
