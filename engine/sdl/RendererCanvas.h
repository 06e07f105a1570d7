// The canvas over an SDL renderer, which must have target textures and custom blend modes.
// A frame is noted as it is drawn and put on the target when it ends. Still drawings that nothing
// drawn before them reaches go first, in a kept picture that is drawn again only when they change.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <span>
#include <variant>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/sdl/TextureStore.h"

namespace wardrun::sdl {

// A convex polygon of few corners, held without the heap: a picture's box or a triangle, each
// perhaps cut to a box, which adds at most one corner for each side of the box.
class Polygon {
 public:
  static constexpr std::size_t kMostCorners = 16;

  Polygon() = default;
  explicit Polygon(std::span<const Vec2> corners) {
    for (const Vec2 corner : corners) push_back(corner);
  }

  // A corner beyond the most is left out.
  void push_back(Vec2 corner) {
    if (size_ < kMostCorners) corners_[size_++] = corner;
  }
  std::size_t size() const { return size_; }
  const Vec2* begin() const { return corners_.data(); }
  const Vec2* end() const { return corners_.data() + size_; }
  operator std::span<const Vec2>() const { return {begin(), end()}; }

  bool operator==(const Polygon& other) const { return std::ranges::equal(*this, other); }

 private:
  std::array<Vec2, kMostCorners> corners_;
  std::size_t size_ = 0;
};

class RendererCanvas final : public Canvas {
 public:
  // Pictures are prepared for the window's size from the start.
  explicit RendererCanvas(SDL_Renderer& renderer) : renderer_(renderer), store_(renderer) {
    beginFrame();
  }

  // All drawing goes between these.
  void beginFrame();
  void endFrame();
  // Between them and before the drawing, once workers have made pictures ready: hands the
  // renderer those that `root` draws or will soon, as a scene that a change of scene will uncover
  // or what grows from nothing, for as long as the frame can spare. Hidden pieces are left.
  void prepareAhead(Node& root);

  void drawPicture(const Texture& picture, const Transform& toWorld, Color color) override;
  void drawTriangles(const Texture& picture, const Transform& toWorld, Color color,
                     std::span<const Vec2> corners) override;
  void pushClip(const Rect& worldBox) override;
  void popClip() override;
  void pushStencil(const Stencil& stencil) override;
  void popStencil() override;
  bool hasTimeToPrepare() const override;
  // Hands the renderer what of `whole` is ready, and tells whether anything else is missing. Only
  // when a frame is drawn every tick, so that a later one comes soon; otherwise all is ready.
  bool isReadyToAppear(Node& whole, const Transform& parentToScreen) override;
  void beginScene() override { store_.beginScene(); }
  void setDrawsEveryTick(bool everyTick) { drawsEveryTick_ = everyTick; }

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
    Polygon polygon;
  };

  // The steps of a frame. A drawing's polygon is a run of `corners_`.
  struct Drawing {
    Stamp stamp;
    std::size_t first;
    std::size_t count;
    Rect pixels;  // that it can touch on the target
    bool still;
    bool kept = false;  // shows through the kept picture
  };
  struct ClipPushed {
    Rect worldBox;
  };
  struct ClipPopped {};
  struct StencilPopped {};
  using Step = std::variant<Drawing, ClipPushed, ClipPopped, Stencil, StencilPopped>;

  // What a still drawing put on the target, to tell whether it changed.
  struct Still {
    std::shared_ptr<Patch> patch;  // held, so that no other pixels come to have its address
    Rect area;
    Transform toWorld;
    Color color;
    SDL_BlendMode blend;
    Polygon polygon;

    bool operator==(const Still&) const = default;
  };

  float zoomOf(const Transform& toWorld) const;
  PageKind pageKind() const;
  // Nothing if nothing would show.
  std::optional<Stamp> stampOf(const Texture& picture, const Transform& toWorld, Color color);
  // The polygon is convex and lies in the sheet's box.
  void submit(const Stamp& stamp, std::span<const Vec2> polygon);
  void render(const Stamp& stamp, std::span<const Vec2> polygon);
  // Hands SDL what `render` has gathered. Due before anything else goes to the renderer.
  void flushGeometry();
  std::span<const Vec2> polygonOf(const Drawing& drawing) const;
  Still stillOf(const Drawing& drawing) const;
  // Marks the drawings that the kept picture shows, and redraws it where they changed or where it
  // is not drawn yet. True if the kept picture is to be shown.
  bool keepStillDrawings();
  // The pixels of the kept picture that change once it shows `keep`; nothing if none do. The
  // drawings that stay must keep their order, or any pixel may change.
  std::optional<Rect> changeOf(const std::vector<Still>& keep) const;
  // Draws the pixels again from the drawings that can reach them, in the rows drawn so far.
  void redrawKeptPicture(std::span<Drawing* const> kept, const Rect& changed);
  // In pixels.
  Rect targetBox() const;
  void clear();
  void play(const Step& step);
  // Draws the drawings noted since the last change of clip or target, with fewer changes of
  // texture.
  void drawRun();
  void clipTo(const Rect& worldBox);
  void unclip();
  void beginStencil(const Stencil& stencil);
  void endStencil();
  void dropKeptPicture();
  void applyTarget();
  void applyClip();

  SDL_Renderer& renderer_;
  TextureStore store_;
  std::chrono::steady_clock::time_point preparedUntil_;
  std::uint64_t lastFinished_ = 0;  // the preparations finished when this last looked
  bool lookAgain_ = false;          // the last look ran out of time
  bool drawsEveryTick_ = false;
  bool checksReady_ = false;  // while it looks whether content can appear
  int missing_ = 0;           // pictures that content lacks to appear
  SDL_Point outputSize_{};
  Transform toPixels_;
  std::vector<SDL_Rect> clips_;
  std::vector<Stencil> stencils_;
  std::vector<Sheet> layers_;  // what is drawn under the stencil of the same index
  std::vector<Postponed> postponed_;
  std::vector<Step> steps_;
  std::vector<Vec2> corners_;
  std::vector<const Drawing*> run_;
  // What drawings of a run one call of SDL can take, in their order.
  struct Batch {
    const SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Rect bounds;
    std::vector<const Drawing*> drawings;
    std::vector<Rect> boxes;
  };
  std::vector<Batch> batches_;
  // Of `keepStillDrawings`, kept from frame to frame with their room.
  std::vector<Rect> drawnBefore_;
  std::vector<Still> stills_;
  std::vector<Still> keep_;
  std::vector<Drawing*> keptDrawings_;
  Sheet keptPicture_;
  std::vector<Still> kept_;       // what the kept picture shows in its rows drawn so far
  int keptRows_ = 0;              // from the top; it is shown only once it is whole
  std::vector<Still> lastStill_;  // the still drawings of the frame before
  // Polygons gathered for one call of SDL.
  SDL_Texture* pendingTexture_ = nullptr;
  SDL_BlendMode pendingBlend_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace wardrun::sdl
