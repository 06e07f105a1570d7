// The canvas over an SDL renderer, which must have target textures and custom blend modes.
#pragma once

#include <vector>

#include "engine/Canvas.h"
#include "engine/sdl/TextureStore.h"

namespace wardrun::sdl {

class RendererCanvas final : public Canvas {
 public:
  explicit RendererCanvas(SDL_Renderer& renderer) : renderer_(renderer), store_(renderer) {}

  // All drawing goes between these.
  void beginFrame();
  void endFrame();

  void drawPicture(const Texture& picture, const Transform& toWorld, Color color) override;
  void drawTriangles(const Texture& picture, const Transform& toWorld, Color color,
                     std::span<const Vec2> corners) override;
  void pushClip(const Rect& worldBox) override;
  void popClip() override;
  void pushStencil(const Stencil& stencil) override;
  void popStencil() override;

 private:
  // How a sheet is put on the target.
  struct Stamp {
    const Sheet* sheet;
    Transform toWorld;
    Color color;
    SDL_BlendMode blend;
  };

  struct Postponed {
    int globalZ;
    Stamp stamp;
    std::vector<Vec2> polygon;
  };

  float zoomOf(const Transform& toWorld) const;
  // Nothing if nothing would show.
  std::optional<Stamp> stampOf(const Texture& picture, const Transform& toWorld, Color color);
  // The polygon is convex and lies in the sheet's box.
  void submit(const Stamp& stamp, std::span<const Vec2> polygon);
  void render(const Stamp& stamp, std::span<const Vec2> polygon);
  void applyTarget();
  void applyClip();

  SDL_Renderer& renderer_;
  TextureStore store_;
  SDL_Point outputSize_{};
  Transform toPixels_;
  std::vector<SDL_Rect> clips_;
  std::vector<Stencil> stencils_;
  std::vector<Sheet> layers_;  // what is drawn under the stencil of the same index
  std::vector<Postponed> postponed_;
  std::vector<SDL_Vertex> vertices_;  // kept for its capacity
};

}  // namespace wardrun::sdl
