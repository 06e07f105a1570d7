#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <span>

namespace wardrun::sdl {
namespace {

constexpr int kMostIdleFrames = 20 * 60;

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
    std::optional<PixelLevels> levels;
    if (!alphaThreshold) levels = Preparer::shared().take(picture, finest);
    if (!levels) {
      // A mask is made from the finest pixels, so that its edge stays soft when halved.
      levels =
          levelsOf(alphaThreshold ? halved(masked(picture.makePixels(), *alphaThreshold), finest)
                                  : picture.makePixels(finest),
                   finest);
    }
    replaced_.push_back(std::move(entry.sheets));
    entry = {picture.weak_from_this(), finest, upload(*levels, picture.size().height, kind)};
  }
  entry.idleFrames = 0;
  if (entry.sheets.empty()) return nullptr;
  return &entry.sheets[std::min<std::size_t>(level - entry.finestLevel, entry.sheets.size() - 1)];
}

TextureStore::~TextureStore() {
  Preparer::shared().setPlainZoom(0);
}

void TextureStore::beginFrame(float zoom) {
  plainZoom_ = zoom;
  Preparer::shared().setPlainZoom(zoom);
}

void TextureStore::endFrame() {
  replaced_.clear();
  for (auto& [key, entry] : entries_) ++entry.idleFrames;
  std::erase_if(entries_, [](const auto& keyed) {
    return keyed.second.picture.expired() || keyed.second.idleFrames > kMostIdleFrames;
  });
}

std::vector<Sheet> TextureStore::upload(const PixelLevels& levels, float height, PageKind kind) {
  std::vector<Sheet> sheets;
  int level = levels.finest;
  for (const PixelLevel& pixels : levels.levels) {
    const float pixel = static_cast<float>(1 << level++) / kPixelsPerUnit;
    std::shared_ptr<Patch> patch = atlas_.add(pixels, kind);
    if (!patch) break;
    const SDL_Rect& ink = pixels.ink;
    const Transform toPicture{.a = pixel, .d = -pixel, .ty = height};
    const Vec2 corner = toPicture.apply(Vec2{ink.x, ink.y + ink.h});
    const Vec2 extent = Vec2{ink.w, ink.h} * pixel;
    // Switching blending off pays for a backdrop, but would only break a batch of small pictures.
    sheets.push_back({std::move(patch),
                      {corner.x, corner.y, extent.x, extent.y},
                      !levels.opaque || pixels.shared});
  }
  return sheets;
}

}  // namespace wardrun::sdl
