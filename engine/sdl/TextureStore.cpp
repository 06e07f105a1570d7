#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <span>

namespace wardrun::sdl {
namespace {

// Level 0 has the picture's own pixels, and each further one half as many each way.
constexpr int kCoarsestLevel = 3;
// Squeezed further than this, linear filtering skips pixels and thin lines break up.
constexpr float kMostPixelsPerScreenPixel = 2.6F;
// A large picture makes do with about one pixel to the screen's, in a quarter of the memory.
constexpr float kMostPixelsOfLargePicture = 1.7F;
constexpr float kLargeArea = 300 * 300;
constexpr int kMostIdleFrames = 20 * 60;

int levelFor(Size picture, float zoom) {
  const bool isLarge = picture.width * picture.height >= kLargeArea;
  const float most = isLarge ? kMostPixelsOfLargePicture : kMostPixelsPerScreenPixel;
  int level = 0;
  for (; level < kCoarsestLevel && zoom * most < kPixelsPerUnit; zoom *= 2) ++level;
  return level;
}

// All that is not clear, and one clear pixel around it for the edge to fade into.
SDL_Rect inkBounds(const Image& image) {
  const auto isInk = [](Color pixel) { return pixel.a != 0; };
  SDL_Rect ink{};
  for (int y = 0; y < image.height; ++y) {
    const std::span row(&image.at(0, y), image.width);
    const auto first = std::find_if(row.begin(), row.end(), isInk);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), isInk).base();
    const SDL_Rect around{static_cast<int>(first - row.begin()) - 1, y - 1,
                          static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&ink, &around, &ink);
  }
  const SDL_Rect whole{0, 0, image.width, image.height};
  SDL_Rect bounds{};
  SDL_IntersectRect(&ink, &whole, &bounds);
  return bounds;
}

Image masked(Image image, float alphaThreshold) {
  for (Color& pixel : image.pixels) pixel = pixel.a > alphaThreshold * kOpaque ? kWhite : kClear;
  return image;
}

}  // namespace

const Sheet* TextureStore::sheet(const Texture& picture, float zoom, PageKind kind,
                                 std::optional<float> alphaThreshold) {
  if (picture.empty()) return nullptr;
  Entry& entry = entries_[{&picture, alphaThreshold}];
  const int level = levelFor(picture.size(), zoom);
  if (entry.picture.expired() || level < entry.finestLevel) {
    // What is small now is mostly on its way to scale 1, and would be decoded again and again.
    const int finest = std::min(level, levelFor(picture.size(), plainZoom_));
    // A mask is made from the finest pixels, so that its edge stays soft when halved.
    Image image = alphaThreshold ? halved(masked(picture.makePixels(), *alphaThreshold), finest)
                                 : picture.makePixels(finest);
    replaced_.push_back(std::move(entry.sheets));
    entry = {picture.weak_from_this(), finest,
             upload(std::move(image), picture.size().height, finest, kind)};
  }
  entry.idleFrames = 0;
  if (entry.sheets.empty()) return nullptr;
  return &entry.sheets[std::min<std::size_t>(level - entry.finestLevel, entry.sheets.size() - 1)];
}

void TextureStore::endFrame() {
  replaced_.clear();
  for (auto& [key, entry] : entries_) ++entry.idleFrames;
  std::erase_if(entries_, [](const auto& keyed) {
    return keyed.second.picture.expired() || keyed.second.idleFrames > kMostIdleFrames;
  });
}

std::vector<Sheet> TextureStore::upload(Image image, float height, int finestLevel, PageKind kind) {
  const bool opaque = std::ranges::all_of(image.pixels, [](Color c) { return c.a == kOpaque; });
  std::vector<Sheet> sheets;
  for (int level = finestLevel; level <= kCoarsestLevel; ++level) {
    const float pixel = static_cast<float>(1 << level) / kPixelsPerUnit;
    const SDL_Rect ink = inkBounds(image);
    if (SDL_RectEmpty(&ink)) break;
    std::shared_ptr<Patch> patch = atlas_.add(image, ink, kind);
    if (!patch) break;
    const Transform toPicture{.a = pixel, .d = -pixel, .ty = height};
    const Vec2 corner = toPicture.apply(Vec2{ink.x, ink.y + ink.h});
    const Vec2 extent = Vec2{ink.w, ink.h} * pixel;
    // Switching blending off pays for a backdrop, but would only break a batch of small pictures.
    sheets.push_back({std::move(patch),
                      {corner.x, corner.y, extent.x, extent.y},
                      !opaque || Atlas::sharesPage(ink)});
    image = halved(image);
  }
  return sheets;
}

}  // namespace wardrun::sdl
