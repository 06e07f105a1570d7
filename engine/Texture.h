// A picture that can be drawn. It knows its size at once but makes its pixels only when a canvas
// asks for them, so a game that is never drawn needs no renderer and decodes nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace wardrun {

// Pictures and text have this many pixels to a design unit, so that a large window is sharp.
inline constexpr int kPixelsPerUnit = 2;

namespace sdl {
struct Preparing;
}

// Never changes, and is always owned by a shared pointer.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // Makes the pixels halved so many times, which may take less than halving them after.
  using PixelMaker = std::function<Image(int halvings)>;
  // The same on any thread, where nothing may be reported: it gives what went wrong instead.
  using ThreadSafePixelMaker = std::function<DecodedPng(int halvings)>;

  Texture() = default;
  Texture(Size size, PixelMaker makePixels) : size_(size), makePixels_(std::move(makePixels)) {}
  Texture(Size size, std::function<Image()> makeFinestPixels)
      : Texture(size, [make = std::move(makeFinestPixels)](int halvings) {
          return halved(make(), halvings);
        }) {}
  // `name` is the resource that a trouble is reported for.
  Texture(Size size, PixelMaker makePixels, ThreadSafePixelMaker makePixelsAnywhere,
          std::string name = {})
      : size_(size),
        makePixels_(std::move(makePixels)),
        makePixelsAnywhere_(std::move(makePixelsAnywhere)),
        name_(std::move(name)) {}

  // In design units.
  Size size() const { return size_; }
  bool empty() const { return size_.width <= 0 || size_.height <= 0; }
  Image makePixels(int halvings = 0) const { return makePixels_(halvings); }

  // Empty if only the main thread may make the pixels.
  const ThreadSafePixelMaker& pixelMakerForAnyThread() const { return makePixelsAnywhere_; }
  const std::string& name() const { return name_; }
  // For a large picture that shows again and again, as the change of scene does: the renderer
  // keeps it while it is held, at the level that the window shows it at, however large it is
  // drawn, rather than make it anew each time. Main thread only.
  void keepInRenderer() const { staysInRenderer_ = true; }
  bool staysInRenderer() const { return staysInRenderer_; }
  // Where the renderer keeps what it prepares ahead of the first drawing. Main thread only.
  std::shared_ptr<sdl::Preparing>& preparing() const { return preparing_; }

 private:
  Size size_;
  PixelMaker makePixels_;
  ThreadSafePixelMaker makePixelsAnywhere_;
  std::string name_;
  mutable std::shared_ptr<sdl::Preparing> preparing_;
  mutable bool staysInRenderer_ = false;
};

// Starts making the picture's pixels for the window on a worker thread, so that the frame that
// first shows it only hands them to the renderer. Does nothing without a window, for a picture
// whose pixels only the main thread can make, or once under way.
void prepare(const std::shared_ptr<Texture>& picture);
// Whether `prepare` does anything: only while there is a window, and unless switched off, which
// leaves every picture to be made when first drawn.
bool preparesAhead();
void switchPreparing(bool on);

// White wherever the picture's alpha is above the threshold, from 0 to 1, and clear elsewhere. It
// is made from the finest pixels, so that its edge stays soft when halved, and on any thread that
// the picture can be made on.
std::shared_ptr<Texture> maskOf(const Texture& picture, float alphaThreshold);

// The PNG resource called `name`, cached. Never null: an empty name gives an empty texture, and so
// does a missing or malformed file, which is reported.
std::shared_ptr<Texture> texture(std::string_view name);

// Starts decoding the PNG resource `name` on a thread of its own, so that the first frame to show
// it waits less. That frame takes the pixels, and later ones decode them anew.
void decodeAhead(std::string_view name);

// Holds the PNG resource `name` for good, and keeps it in the renderer while there is one: for a
// large picture that shows again and again.
void keepInRenderer(std::string_view name);
// The same for a picture that the first frame to show it has no time to wait for, as the change of
// scene's: the renderer takes it in as soon as a worker has made it, before it is first drawn.
void keepInRendererFromTheStart(std::string_view name);
// Those pictures, in the order in which they were first kept so.
const std::vector<std::shared_ptr<Texture>>& picturesWantedBeforeDrawn();

// Whether anything but the cache of textures holds the picture, as a node that shows it. `holders`
// is its count of holders, one of which is the caller's.
bool isHeldOutsideTheCache(const Texture& picture, long holders);

// Forgets the textures that only the cache holds, so that their pixels can go. Those in use stay,
// and are found again by name rather than made twice.
void clearTextureCache();

}  // namespace wardrun
