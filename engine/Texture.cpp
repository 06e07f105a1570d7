/*
 * Shares one texture per name through a cache, reading just the PNG header at first so that the
 * size is known before any pixels are decoded. Pixels come later from the makers given to the
 * texture, or from a worker that decodeAhead starts. A picture that can't be loaded is reported
 * and cached as an empty texture, so later lookups find it without a second report. Clearing the
 * cache drops the textures that nobody else holds.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace wardrun {
namespace {

// Every PNG opens with these bytes, then its width and its height.
constexpr std::string_view kPngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kNumberBytes = 4;
// A damaged header could otherwise ask for gigabytes.
constexpr float kLongestSide = 4096;

std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;

float designLength(std::string_view bigEndianPixels) {
  std::uint32_t pixels = 0;
  // The first byte weighs most: 0, 0, 1, 0 gives 256 pixels, which is then divided into design
  // units.
  for (const unsigned char byte : bigEndianPixels) pixels = pixels << 8 | byte;
  return static_cast<float>(pixels) / kPixelsPerUnit;
}

std::shared_ptr<Texture> load(std::string_view name) {
  if (name.empty()) return std::make_shared<Texture>();

  std::ifstream file(resourcePath(name), std::ios::binary);
  std::array<char, kPngOpening.size() + 2 * kNumberBytes> bytes{};
  // Views the array itself, so it shows what the read below puts there.
  const std::string_view header(bytes.data(), bytes.size());
  if (!file.read(bytes.data(), bytes.size()) || !header.starts_with(kPngOpening)) {
    reportBadResource(name, file.is_open() ? "it is not a PNG file" : "there is no such file");
    return std::make_shared<Texture>();
  }
  const Size size{designLength(header.substr(kPngOpening.size(), kNumberBytes)),
                  designLength(header.substr(kPngOpening.size() + kNumberBytes))};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (shorter == 0 || longer > kLongestSide) {
    reportBadResource(name, "its size is not that of a picture");
    return std::make_shared<Texture>();
  }
  return std::make_shared<Texture>(
      size, [name = std::string(name)](int halvings) { return readPng(name, halvings); },
      [path = resourcePath(name)](int halvings) { return decodePng(path, halvings); },
      std::string(name));
}

// Takes the pixels from another thread the first time.
Texture::PixelMaker decodedAhead(const std::string& name) {
  // A future can't be copied, but a maker that shares it can, and all copies then see whether it
  // has been used.
  auto decoding = std::make_shared<std::future<DecodedPng>>(
      std::async(std::launch::async, [path = resourcePath(name)] { return decodePng(path); }));
  return [name, decoding](int halvings) {
    // get empties the future, so later calls read the file again.
    if (!decoding->valid()) return readPng(name, halvings);
    // Waits here if the worker has not finished. Its trouble is reported on the calling thread.
    DecodedPng png = decoding->get();
    if (!png.trouble.empty()) reportBadResource(name, png.trouble);
    return halved(std::move(png.image), halvings);
  };
}

}  // namespace

std::shared_ptr<Texture> maskOf(const Texture& picture, float alphaThreshold) {
  const auto mask = [alphaThreshold](Image image, int halvings) {
    // Done at full size, before halving, so each original pixel is judged by its own alpha and the
    // halving can soften the edges.
    for (Color& pixel : image.pixels) pixel = pixel.a > alphaThreshold * kOpaque ? kWhite : kClear;
    return halved(std::move(image), halvings);
  };
  Texture::ThreadSafePixelMaker anywhere;
  if (const auto& make = picture.pixelMakerForAnyThread()) {
    anywhere = [make, mask](int halvings) {
      DecodedPng png = make(0);
      // Replaces the image alone, so any trouble from decoding is passed on.
      png.image = mask(std::move(png.image), halvings);
      return png;
    };
  }
  return std::make_shared<Texture>(
      picture.size(),
      [source = picture.shared_from_this(), mask](int halvings) {
        return mask(source->makePixels(), halvings);
      },
      std::move(anywhere), picture.name());
}

void decodeAhead(std::string_view name) {
  const std::shared_ptr<Texture> named = texture(name);
  if (named->empty()) return;
  // Replaces the cached texture. Whoever holds the earlier one keeps it, without the early
  // decoding.
  cache.insert_or_assign(std::string(name),
                         std::make_shared<Texture>(named->size(), decodedAhead(std::string(name))));
}

std::shared_ptr<Texture> texture(std::string_view name) {
  auto found = cache.find(name);
  if (found == cache.end()) found = cache.emplace(name, load(name)).first;
  // It may be on its way to the screen again after the renderer has dropped it.
  prepare(found->second);
  return found->second;
}

void keepInRenderer(std::string_view name) {
  static std::vector<std::shared_ptr<Texture>> kept;
  const std::shared_ptr<Texture> picture = texture(name);
  if (picture->staysInRenderer()) return;
  picture->keepInRenderer();
  // This reference also keeps clearTextureCache from dropping the picture.
  kept.push_back(picture);
}

namespace {

std::vector<std::shared_ptr<Texture>>& wantedBeforeDrawn() {
  static std::vector<std::shared_ptr<Texture>> wanted;
  return wanted;
}

}  // namespace

void keepInRendererFromTheStart(std::string_view name) {
  keepInRenderer(name);
  const std::shared_ptr<Texture> picture = texture(name);
  if (std::ranges::find(wantedBeforeDrawn(), picture) == wantedBeforeDrawn().end()) {
    wantedBeforeDrawn().push_back(picture);
  }
}

const std::vector<std::shared_ptr<Texture>>& picturesWantedBeforeDrawn() {
  return wantedBeforeDrawn();
}

bool isHeldOutsideTheCache(const Texture& picture, long holders) {
  const auto found = cache.find(picture.name());
  // Compares addresses, since a mask bears its source's name and decodeAhead may have replaced the
  // entry.
  const bool cached = found != cache.end() && found->second.get() == &picture;
  // Allows for one holder besides the cache: a cached picture with 2 holders gives false, with 3
  // true.
  return holders > (cached ? 2 : 1);
}

void clearTextureCache() {
  std::erase_if(cache, [](const auto& named) { return named.second.use_count() == 1; });
}

}  // namespace wardrun
