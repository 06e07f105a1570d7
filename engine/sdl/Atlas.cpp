#include "engine/sdl/Atlas.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace wardrun::sdl {
namespace {

// The moving pictures of a crowded floor fill more than a page of the still ones' size, and would
// take turns between two.
constexpr SDL_Point pageSize(PageKind kind) {
  return kind == PageKind::moving ? SDL_Point{2048, 2048} : SDL_Point{2048, 1024};
}

// A page made in play, which software OpenGL makes in a quarter of a frame's time: it fills each of
// its pixels, about 1 ms a megabyte.
constexpr SDL_Point kPageInPlaySize{1024, 1024};
constexpr SDL_Point kLargestShared{512, 320};
constexpr int kShelfStep = 16;
// Filtering reads one pixel beyond a patch, and must find its edge repeated and not a neighbour.
constexpr int kGutter = 1;

void write(const Patch& patch, const SDL_Rect& area, const Image& image, SDL_Point from) {
  SDL_UpdateTexture(patch.texture.get(), &area, &image.at(from.x, from.y),
                    image.width * kPixelBytes);
}

}  // namespace

Image Atlas::framed(const Image& image, const SDL_Rect& part) {
  Image framed(part.w + 2 * kGutter, part.h + 2 * kGutter);
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      framed.at(x, y) = image.at(part.x + std::clamp(x - kGutter, 0, part.w - 1),
                                 part.y + std::clamp(y - kGutter, 0, part.h - 1));
    }
  }
  return framed;
}

std::shared_ptr<Patch> makePatch(SDL_Renderer& renderer, SDL_Point size, SDL_TextureAccess access) {
  Owned<SDL_Texture> texture(SDL_CreateTexture(&renderer, kPixelFormat, access, size.x, size.y));
  if (!texture) {
    logError("cannot keep a picture of {} by {} pixels: {}", size.x, size.y, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return std::make_shared<Patch>(Patch{std::move(texture), size, {0, 0, size.x, size.y}});
}

bool Atlas::sharesPage(const SDL_Rect& part) {
  return part.w <= kLargestShared.x && part.h <= kLargestShared.y;
}

std::shared_ptr<Patch> Atlas::add(const PixelLevel& level, PageKind kind,
                                  const std::function<bool()>& makeRoom) {
  const SDL_Rect& ink = level.ink;
  if (!level.shared) {
    auto patch = makePatch(renderer_, {ink.w, ink.h}, SDL_TEXTUREACCESS_STATIC);
    if (patch) write(*patch, patch->area, level.pixels, {ink.x, ink.y});
    return patch;
  }
  auto patch = reserve({ink.w, ink.h}, kind, makeRoom);
  if (patch) {
    const Image& framed = level.pixels;
    write(*patch, {patch->area.x - kGutter, patch->area.y - kGutter, framed.width, framed.height},
          framed, {});
  }
  return patch;
}

void Atlas::endFrame() {
  opening_ = false;
  bool kept[2] = {false, false};
  std::erase_if(pages_, [&kept](Page& page) {
    if (!page.isEmpty()) return false;
    return std::exchange(kept[static_cast<int>(page.kind)], true);
  });
}

void Atlas::beginScene() {
  opening_ = true;
  if (std::ranges::any_of(pages_, &Page::isEmpty)) return;
  // As large as pages for moving pictures are: the people who come into a floor then come from
  // one page, with fewer changes of texture than from small pages made in play.
  constexpr SDL_Point kReady = pageSize(PageKind::moving);
  if (const auto fresh = makePatch(renderer_, kReady, SDL_TEXTUREACCESS_STATIC)) {
    pages_.push_back(Page{fresh->texture, kReady, PageKind::moving});
  }
}

std::shared_ptr<Patch> Atlas::reserve(SDL_Point size, PageKind kind,
                                      const std::function<bool()>& makeRoom) {
  if (auto patch = reserveOnAPage(size, kind)) return patch;
  if (makeRoom && makeRoom()) {
    if (auto patch = reserveOnAPage(size, kind)) return patch;
  }
  // An empty page is of no kind yet. The one kept ready as a scene began is for what moves, and
  // what stands still takes it only if the scene's first frame is past.
  if (kind == PageKind::moving || !opening_) {
    const auto empty = std::ranges::find_if(pages_, &Page::isEmpty);
    if (empty != pages_.end()) {
      *empty = Page{empty->texture, empty->size, kind};
      return reserveOn(*empty, size);
    }
  }
  const SDL_Point fresh = opening_ ? pageSize(kind) : kPageInPlaySize;
  const auto page = makePatch(renderer_, fresh, SDL_TEXTUREACCESS_STATIC);
  return page ? reserveOn(pages_.emplace_back(Page{page->texture, fresh, kind}), size) : nullptr;
}

std::shared_ptr<Patch> Atlas::reserveOnAPage(SDL_Point size, PageKind kind) {
  for (Page& page : pages_) {
    if (page.kind != kind) continue;
    if (auto patch = reserveOn(page, size)) return patch;
  }
  return nullptr;
}

std::shared_ptr<Patch> Atlas::reserveOn(Page& page, SDL_Point size) {
  const int height = (size.y + 2 * kGutter + kShelfStep - 1) / kShelfStep * kShelfStep;
  freeEmptyShelves(page);
  for (std::size_t i = 0; i < page.shelves.size(); ++i) {
    Shelf& shelf = page.shelves[i];
    if (shelf.patches.empty() && shelf.height >= height) {
      // What the picture leaves of an empty shelf's height stays free for others.
      if (shelf.height > height) {
        const Shelf rest{shelf.top + height, shelf.height - height};
        shelf.height = height;
        page.shelves.insert(page.shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
      }
      return reserveOn(page, page.shelves[i], size);
    }
    if (shelf.height < height || shelf.height > height + height / 2) continue;
    if (auto patch = reserveOn(page, shelf, size)) return patch;
  }
  const int bottom =
      page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
  if (bottom + height <= page.size.y) {
    return reserveOn(page, page.shelves.emplace_back(Shelf{bottom, height}), size);
  }
  // A full page still has room on taller shelves, which beats a new page.
  for (Shelf& shelf : page.shelves) {
    if (shelf.height < height) continue;
    if (auto patch = reserveOn(page, shelf, size)) return patch;
  }
  return nullptr;
}

// Shelves that nothing is on any more join the empty ones next to them, and those at the bottom go.
void Atlas::freeEmptyShelves(Page& page) {
  std::vector<Shelf> kept;
  for (Shelf& shelf : page.shelves) {
    std::erase_if(shelf.patches, [](const auto& patch) { return patch.expired(); });
    if (shelf.patches.empty() && !kept.empty() && kept.back().patches.empty()) {
      kept.back().height += shelf.height;
    } else {
      kept.push_back(std::move(shelf));
    }
  }
  if (!kept.empty() && kept.back().patches.empty()) kept.pop_back();
  page.shelves = std::move(kept);
}

// Takes the first gap that is wide enough.
std::shared_ptr<Patch> Atlas::reserveOn(const Page& page, Shelf& shelf, SDL_Point size) {
  std::erase_if(shelf.patches, [](const auto& patch) { return patch.expired(); });
  int left = kGutter;
  auto next = shelf.patches.begin();
  for (; next != shelf.patches.end(); ++next) {
    const SDL_Rect taken = next->lock()->area;
    if (left + size.x + 2 * kGutter <= taken.x) break;
    left = taken.x + taken.w + 2 * kGutter;
  }
  if (left + size.x + kGutter > page.size.x) return nullptr;
  auto patch = std::make_shared<Patch>(
      Patch{page.texture, page.size, {left, shelf.top + kGutter, size.x, size.y}});
  shelf.patches.insert(next, patch);
  return patch;
}

}  // namespace wardrun::sdl
