// Finds room in the renderer for pixels. Small pictures share large pages, since a change of
// texture ends a batch and costs more than drawing a small picture does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/sdl/Handles.h"
#include "engine/sdl/Preparer.h"

namespace wardrun::sdl {

// A part of a texture. It is free for other pixels once nobody holds it.
struct Patch {
  std::shared_ptr<SDL_Texture> texture;
  SDL_Point textureSize;
  SDL_Rect area;
};

// Pictures that are drawn still and those that move go on pages of their own. The moving ones are
// drawn in every frame, and then come from few pages, with few changes of texture between them.
enum class PageKind { moving, still };

// A smoothly filtered texture of its own. Null, after a log line, if the renderer refuses.
std::shared_ptr<Patch> makePatch(SDL_Renderer& renderer, SDL_Point size, SDL_TextureAccess access);

class Atlas {
 public:
  explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

  static bool sharesPage(const SDL_Rect& part);
  // The part with the gutter that it needs on a shared page.
  static Image framed(const Image& image, const SDL_Rect& part);
  // Uploads the ink of a level. Before a page is made for it, `makeRoom` may let go of patches, and
  // tells whether it did. Null if the renderer refuses.
  std::shared_ptr<Patch> add(const PixelLevel& level, PageKind kind,
                             const std::function<bool()>& makeRoom = {});
  // Makes an empty page if there is none, since a page as large as a crowded floor wants takes the
  // renderer longer than a frame may. Until the frame ends, the scene's first, pages are made as
  // large; after it, what finds no room takes an empty page of either kind, or a small page.
  void beginScene();
  // Ends a scene's first frame, if this was one, and lets go of the pages that nothing is on, but
  // one of each kind.
  void endFrame();

 private:
  // A row of patches of about one height.
  struct Shelf {
    int top;
    int height;
    std::vector<std::weak_ptr<Patch>> patches;  // from left to right
  };

  struct Page {
    std::shared_ptr<SDL_Texture> texture;  // and each patch on it
    bool isEmpty() const { return texture.use_count() == 1; }
    SDL_Point size;
    PageKind kind;
    std::vector<Shelf> shelves;  // from the top
  };

  std::shared_ptr<Patch> reserve(SDL_Point size, PageKind kind,
                                 const std::function<bool()>& makeRoom);
  std::shared_ptr<Patch> reserveOnAPage(SDL_Point size, PageKind kind);
  static std::shared_ptr<Patch> reserveOn(Page& page, SDL_Point size);
  static void freeEmptyShelves(Page& page);
  static std::shared_ptr<Patch> reserveOn(const Page& page, Shelf& shelf, SDL_Point size);

  SDL_Renderer& renderer_;
  std::vector<Page> pages_;
  bool opening_ = false;
};

}  // namespace wardrun::sdl
