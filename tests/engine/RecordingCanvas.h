// A canvas that notes where each picture would land, for tests that need no pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Texture.h"

namespace wardrun {

class RecordingCanvas : public Canvas {
 public:
  struct Drawn {
    Rect box;
    Color color;
    std::optional<Rect> clip;
  };

  // What the subtree of `root` draws, in order.
  static std::vector<Drawn> record(Node& root) {
    RecordingCanvas canvas;
    root.visit(canvas, {});
    return canvas.drawn_;
  }

  void drawPicture(const Texture& picture, const Transform& toWorld, Color color) override {
    const Size size = picture.size();
    drawn_.push_back({toWorld.apply(Rect{0, 0, size.width, size.height}), color, clip_});
  }
  void drawTriangles(const Texture&, const Transform&, Color, std::span<const Vec2>) override {}
  void pushClip(const Rect& worldBox) override { clip_ = worldBox; }
  void popClip() override { clip_.reset(); }
  void pushStencil(const Stencil&) override {}
  void popStencil() override {}

 private:
  std::vector<Drawn> drawn_;
  std::optional<Rect> clip_;
};

}  // namespace wardrun
