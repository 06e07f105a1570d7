#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <array>
#include <bit>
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

// All four channels at once: every other byte of a word leaves room for its sum.
Color meanOf(const std::array<Color, 4>& pixels) {
  constexpr std::uint32_t kEveryOtherByte = 0x00ff00ff;
  constexpr std::uint32_t kRounding = 0x00020002;
  std::uint32_t even = kRounding;
  std::uint32_t odd = kRounding;
  for (const Color pixel : pixels) {
    const auto word = std::bit_cast<std::uint32_t>(pixel);
    even += word & kEveryOtherByte;
    odd += word >> 8 & kEveryOtherByte;
  }
  return std::bit_cast<Color>((even >> 2 & kEveryOtherByte) | (odd >> 2 & kEveryOtherByte) << 8);
}

Image halved(const Image& image) {
  Image half((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Color* upper = &image.at(0, 2 * y);
    const Color* lower = &image.at(0, std::min(2 * y + 1, image.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, image.width - 1);
      half.at(x, y) = meanOf({upper[left], upper[right], lower[left], lower[right]});
    }
  }
  return half;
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

const Sheet* TextureStore::sheet(const Texture& picture, float zoom,
                                 std::optional<float> alphaThreshold) {
  if (picture.empty()) return nullptr;
  Entry& entry = entries_[{&picture, alphaThreshold}];
  const int level = levelFor(picture.size(), zoom);
  if (entry.picture.expired() || level < entry.finestLevel) {
    Image image = picture.makePixels();
    if (alphaThreshold) image = masked(std::move(image), *alphaThreshold);
    // What is small now is mostly on its way to scale 1, and would be decoded again and again.
    const int finest = std::min(level, levelFor(picture.size(), plainZoom_));
    replaced_.push_back(std::move(entry.sheets));
    entry = {picture.weak_from_this(), finest,
             upload(std::move(image), picture.size().height, finest)};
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

std::vector<Sheet> TextureStore::upload(Image image, float height, int finestLevel) {
  for (int level = 0; level < finestLevel; ++level) image = halved(image);
  const bool opaque = std::ranges::all_of(image.pixels, [](Color c) { return c.a == kOpaque; });
  std::vector<Sheet> sheets;
  for (int level = finestLevel; level <= kCoarsestLevel; ++level) {
    const float pixel = static_cast<float>(1 << level) / kPixelsPerUnit;
    const SDL_Rect ink = inkBounds(image);
    if (SDL_RectEmpty(&ink)) break;
    std::shared_ptr<Patch> patch = atlas_.add(image, ink);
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
