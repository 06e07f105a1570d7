// The renderer's copies of textures. One is uploaded when first drawn, and dropped when its texture
// is gone or has not been drawn for a while. No pixels stay in main memory.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/sdl/Atlas.h"

namespace wardrun::sdl {

// Pixels in the renderer.
struct Sheet {
  std::shared_ptr<Patch> patch;
  Rect box;  // what it covers of the picture's own space: clear margins are left out
  bool needsBlending = true;
};

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer& renderer) : atlas_(renderer) {}
  ~TextureStore();

  // The copy that looks best at `zoom` screen pixels to a design unit, valid until the frame ends.
  // Null if the picture is wholly clear. A picture stays on the kind of page that it was first
  // drawn for.
  const Sheet* sheet(const Texture& picture, float zoom, PageKind kind = PageKind::moving);
  // Takes the picture's pixels in, as `sheet` would, if the renderer lacks them and a worker has
  // them ready for it.
  void prepare(const Texture& picture, float zoom, PageKind kind);
  // Whether drawing the picture at `zoom` would not wait for its pixels. If it would, and no worker
  // is making them for that level, one is asked to.
  bool isReadyToDraw(const Texture& picture, float zoom);
  // `zoom` is that of a picture at scale 1.
  void beginFrame(float zoom);
  // Takes in what workers have made of the pictures wanted before they are drawn, and has them
  // make the rest.
  void takeWantedBeforeDrawn();
  // Keeps an empty page ready: making one in play would hold up a frame.
  void beginScene() { atlas_.beginScene(); }
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const Texture> picture;
    int finestLevel = 0;
    std::vector<Sheet> sheets;  // from that level on, each half as fine as the one before
    int idleFrames = 0;
  };

  std::vector<Sheet> upload(const PixelLevels& levels, float height, PageKind kind);
  // The finest level that the renderer keeps for a picture first drawn at `zoom`.
  int finestLevel(const Texture& picture, float zoom) const;
  void keep(Entry& entry, const Texture& picture, PixelLevels levels, PageKind kind);
  // Whether finer pixels than the renderer has are ready. If not, they are prepared.
  static bool isReadyFiner(const Texture& picture, int level);
  // Lets the entry's picture be prepared again, as the renderer no longer has it. `picture` holds
  // it once, if it is still there.
  static void forget(const std::shared_ptr<const Texture>& picture, const Entry& entry);
  // Whether anything but the cache of textures holds the entry's picture.
  static bool isHeldOutsideTheCache(const Entry& entry);
  // Whether the entry goes, after it has not been drawn for so many frames.
  static bool goesWhenIdleFor(const Entry& entry, int frames);
  // Lets go of the pictures on shared pages that have not been drawn for some seconds, as a closed
  // popup's are, rather than make a page for more. Tells whether any went.
  bool dropIdleShared();

  Atlas atlas_;
  float plainZoom_ = 1;
  // Sheets that finer ones have replaced, which this frame may still draw.
  std::vector<std::vector<Sheet>> replaced_;
  std::map<const Texture*, Entry> entries_;
};

}  // namespace wardrun::sdl
