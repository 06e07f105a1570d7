#include "engine/sdl/TextureStore.h"

#include <algorithm>
#include <optional>
#include <span>

namespace wardrun::sdl {
namespace {

constexpr int kMostIdleFrames = 20 * 60;
// Making a page takes the renderer longer than a frame may; a picture unseen for this long is
// likely to stay unseen for a while.
constexpr int kIdleFramesBeforeANewPage = 2 * 60;

}  // namespace

const Sheet* TextureStore::sheet(const Texture& picture, float zoom, PageKind kind) {
  if (picture.empty()) return nullptr;
  Entry& entry = entries_[&picture];
  const int level = picture.staysInRenderer() ? std::max(levelFor(picture.size(), zoom),
                                                         levelFor(picture.size(), plainZoom_))
                                              : levelFor(picture.size(), zoom);
  if (!entry.picture.expired() && level < entry.finestLevel && !isReadyFiner(picture, level)) {
    // Drawn finer than ever before, as a popup that overshoots is: what there is will do for the
    // few frames until a worker has made the finer pixels.
  } else if (entry.picture.expired() || level < entry.finestLevel) {
    const int finest = finestLevel(picture, zoom);
    std::optional<PixelLevels> levels = Preparer::shared().take(picture, finest);
    if (!levels) levels = levelsOf(picture.makePixels(finest), finest);
    keep(entry, picture, std::move(*levels), kind);
    if (!picture.preparing()) picture.preparing() = Preparer::inRenderer();
  }
  entry.idleFrames = 0;
  if (entry.sheets.empty()) return nullptr;
  const int coarser = std::max(level - entry.finestLevel, 0);
  return &entry.sheets[std::min<std::size_t>(coarser, entry.sheets.size() - 1)];
}

void TextureStore::prepare(const Texture& picture, float zoom, PageKind kind) {
  if (picture.empty() || !picture.preparing() || picture.preparing() == Preparer::inRenderer()) {
    return;
  }
  const int finest = finestLevel(picture, zoom);
  if (!Preparer::shared().isReady(picture, finest)) return;
  const auto found = entries_.find(&picture);
  if (found != entries_.end() && !found->second.picture.expired()) return;
  if (std::optional<PixelLevels> levels = Preparer::shared().take(picture, finest)) {
    keep(entries_[&picture], picture, std::move(*levels), kind);
    picture.preparing() = Preparer::inRenderer();
  }
}

bool TextureStore::isReadyToDraw(const Texture& picture, float zoom) {
  // What only this thread can make is made when drawn in any case.
  if (picture.empty() || !picture.pixelMakerForAnyThread()) return true;
  const auto found = entries_.find(&picture);
  if (found != entries_.end() && !found->second.picture.expired()) return true;
  const std::shared_ptr<Preparing>& job = picture.preparing();
  if (job == Preparer::inRenderer()) return true;
  const int finest = finestLevel(picture, zoom);
  if (!job || job->dropped || job->finest != finest) {
    Preparer::shared().prepare(picture.shared_from_this(), finest);
  }
  return false;
}

int TextureStore::finestLevel(const Texture& picture, float zoom) const {
  const int plain = levelFor(picture.size(), plainZoom_);
  // However large it is drawn first, as the round fade's picture is when it opens.
  if (picture.staysInRenderer()) return plain;
  // What is small now is mostly on its way to scale 1, and would be decoded again and again.
  return std::min(levelFor(picture.size(), zoom), plain);
}

void TextureStore::keep(Entry& entry, const Texture& picture, PixelLevels levels, PageKind kind) {
  replaced_.push_back(std::move(entry.sheets));
  entry = {picture.weak_from_this(), levels.finest, upload(levels, picture.size().height, kind)};
}

bool TextureStore::isReadyFiner(const Texture& picture, int level) {
  if (!picture.pixelMakerForAnyThread() || !preparesAhead()) return true;
  const std::shared_ptr<Preparing>& job = picture.preparing();
  if (job && job->finest == level) return Preparer::shared().isReady(picture, level);
  Preparer::shared().prepare(picture.shared_from_this(), level);
  return false;
}

TextureStore::~TextureStore() {
  // Nothing is prepared for a window that has gone.
  Preparer::shared().setPlainZoom(0);
  for (const auto& [key, entry] : entries_) forget(entry.picture.lock(), entry);
}

void TextureStore::forget(const std::shared_ptr<const Texture>& picture, const Entry& entry) {
  if (!picture || picture->preparing() != Preparer::inRenderer()) return;
  picture->preparing().reset();
  // Held elsewhere than in the cache, a small picture is likely to show again, as a hidden view
  // of a person does: it waits prepared, in about the memory that the renderer gave it.
  if (wardrun::isHeldOutsideTheCache(*picture, picture.use_count()) && !entry.sheets.empty() &&
      Atlas::sharesPage(entry.sheets.front().patch->area)) {
    Preparer::shared().prepare(picture);
  }
}

void TextureStore::beginFrame(float zoom) {
  plainZoom_ = zoom;
  Preparer::shared().setPlainZoom(zoom);
}

void TextureStore::takeWantedBeforeDrawn() {
  for (const std::shared_ptr<Texture>& picture : picturesWantedBeforeDrawn()) {
    const auto found = entries_.find(picture.get());
    if (found != entries_.end() && !found->second.picture.expired()) continue;
    const std::shared_ptr<Preparing>& job = picture->preparing();
    if (!job || job->dropped) Preparer::shared().prepare(picture);
    prepare(*picture, plainZoom_, PageKind::moving);
  }
}

void TextureStore::endFrame() {
  replaced_.clear();
  Preparer::shared().dropUntaken();
  for (auto& [key, entry] : entries_) ++entry.idleFrames;
  std::erase_if(entries_,
                [](const auto& keyed) { return goesWhenIdleFor(keyed.second, kMostIdleFrames); });
  atlas_.endFrame();
}

bool TextureStore::goesWhenIdleFor(const Entry& entry, int frames) {
  const std::shared_ptr<const Texture> picture = entry.picture.lock();
  if (!picture) return true;
  if (entry.idleFrames <= frames || picture->staysInRenderer()) return false;
  forget(picture, entry);
  return true;
}

bool TextureStore::isHeldOutsideTheCache(const Entry& entry) {
  const std::shared_ptr<const Texture> picture = entry.picture.lock();
  return picture && wardrun::isHeldOutsideTheCache(*picture, picture.use_count());
}

bool TextureStore::dropIdleShared() {
  return std::erase_if(entries_, [](const auto& keyed) {
           const Entry& entry = keyed.second;
           // An entry without sheets is being uploaded, and one of a picture of its own has no
           // page.
           if (entry.sheets.empty() || !Atlas::sharesPage(entry.sheets.front().patch->area)) {
             return false;
           }
           // What only the cache holds, as the pictures of a scene or a popup that has gone, need
           // not wait.
           return goesWhenIdleFor(entry,
                                  isHeldOutsideTheCache(entry) ? kIdleFramesBeforeANewPage : 0);
         }) > 0;
}

std::vector<Sheet> TextureStore::upload(const PixelLevels& levels, float height, PageKind kind) {
  std::vector<Sheet> sheets;
  int level = levels.finest;
  for (const PixelLevel& pixels : levels.levels) {
    const float pixel = static_cast<float>(1 << level++) / kPixelsPerUnit;
    std::shared_ptr<Patch> patch = atlas_.add(pixels, kind, [this] { return dropIdleShared(); });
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
