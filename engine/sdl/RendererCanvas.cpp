#include "engine/sdl/RendererCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wardrun::sdl {
namespace {

constexpr Rect kScreen{0, 0, kWindowSize.width, kWindowSize.height};
// In how many frames the kept picture is first drawn.
constexpr int kKeptBands = 4;
// A picture's level goes by the axis that is squeezed less, so that one squeezed a little stays
// sharp, until along the other axis it would skip this many times more pixels: the rows that it
// samples then lie so far apart that a picture on its way to flat breaks up into dashes.
constexpr float kMostSqueeze = 2;
// Of a frame's 16.7 ms, what handing the renderer pictures ahead of their showing may take.
constexpr auto kPreparingTime = std::chrono::microseconds(3000);

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target,
                        SDL_BlendFactor sourceAlpha) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, target,
                                    SDL_BLENDOPERATION_ADD);
}

// For premultiplied alpha.
// clang-format off
const SDL_BlendMode kOver  = blendMode(SDL_BLENDFACTOR_ONE,  SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode kKeep  = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,           SDL_BLENDFACTOR_ZERO);
const SDL_BlendMode kErase = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDFACTOR_ZERO);
// clang-format on

std::array<Vec2, 4> cornersOf(const Rect& box) {
  return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}};
}

// The part of a convex polygon where `depth`, a distance from some line, is not negative.
Polygon cut(std::span<const Vec2> polygon, auto depth) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = depth(from);
    const float toDepth = depth(to);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth < 0) != (toDepth < 0)) {
      kept.push_back(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
  }
  return kept;
}

// The part of a convex polygon that `toBox` takes into the box, still in the polygon's own space.
Polygon within(const Rect& box, std::span<const Vec2> polygon, const Transform& toBox = {}) {
  Polygon kept = cut(polygon, [&](Vec2 p) { return toBox.apply(p).x - box.x; });
  kept = cut(kept, [&](Vec2 p) { return box.right() - toBox.apply(p).x; });
  kept = cut(kept, [&](Vec2 p) { return toBox.apply(p).y - box.y; });
  return cut(kept, [&](Vec2 p) { return box.top() - toBox.apply(p).y; });
}

// Where a point of the picture's space lies in the sheet's texture, from 0 to 1.
SDL_FPoint texturePoint(const Sheet& sheet, Vec2 point) {
  const auto along = [](float share, int start, int length, int whole) {
    // SDL refuses a coordinate that rounding has left just outside.
    return (static_cast<float>(start) +
            std::clamp(share, 0.0F, 1.0F) * static_cast<float>(length)) /
           static_cast<float>(whole);
  };
  const auto& [texture, size, area] = *sheet.patch;
  return {along((point.x - sheet.box.x) / sheet.box.width, area.x, area.w, size.x),
          along((sheet.box.top() - point.y) / sheet.box.height, area.y, area.h, size.y)};
}

int nearest(float value) {
  return static_cast<int>(std::lround(value));
}

// The pixels that a polygon can touch, and one more all round.
Rect pixelBox(const Transform& toTarget, std::span<const Vec2> polygon) {
  Vec2 low = toTarget.apply(polygon.front());
  Vec2 high = low;
  for (const Vec2 corner : polygon) {
    const Vec2 at = toTarget.apply(corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low.x - 1, low.y - 1, high.x - low.x + 2, high.y - low.y + 2};
}

}  // namespace

void RendererCanvas::beginFrame() {
  SDL_Point size{};
  SDL_GetRendererOutputSize(&renderer_, &size.x, &size.y);
  if (size.x != outputSize_.x || size.y != outputSize_.y) {
    layers_.clear();
    dropKeptPicture();
  }
  outputSize_ = size;
  const Vec2 pixels{size.x, size.y};
  toPixels_ = {.a = pixels.x / kScreen.width, .d = -pixels.y / kScreen.height, .ty = pixels.y};
  store_.beginFrame(zoomOf({}));
  // Frames drawn now and then, as for screenshots, make everything when it is drawn.
  if (drawsEveryTick_) store_.takeWantedBeforeDrawn();
}

void RendererCanvas::endFrame() {
  if (keepStillDrawings()) {
    // It was cleared as the screen is, so the screen need not be.
    render({&keptPicture_, {}, kWhite, SDL_BLENDMODE_NONE}, cornersOf(kScreen));
  } else {
    clear();
  }
  for (const Step& step : steps_) play(step);
  drawRun();
  steps_.clear();
  corners_.clear();
  std::ranges::stable_sort(postponed_, {}, &Postponed::globalZ);
  for (const Postponed& late : postponed_) render(late.stamp, late.polygon);
  postponed_.clear();
  flushGeometry();
  store_.endFrame();
}

void RendererCanvas::prepareAhead(Node& root) {
  // The workers also wait for a look that tells which of what they made may be dropped.
  const std::uint64_t finished = Preparer::shared().finished();
  if (finished == lastFinished_ && !lookAgain_ && !Preparer::shared().holdsTooMuch()) return;
  lastFinished_ = finished;
  preparedUntil_ = std::chrono::steady_clock::now() + kPreparingTime;
  setPrepares(true);
  root.visit(*this, {});
  setPrepares(false);
  // What is left for lack of time is looked for again in the next frame.
  lookAgain_ = !hasTimeToPrepare();
  if (!lookAgain_) Preparer::shared().lookedAhead();
}

bool RendererCanvas::hasTimeToPrepare() const {
  // Content that is to appear needs what it draws in any case.
  return checksReady_ || std::chrono::steady_clock::now() < preparedUntil_;
}

bool RendererCanvas::isReadyToAppear(Node& whole, const Transform& parentToScreen) {
  if (!drawsEveryTick_ || !preparesAhead()) return true;
  missing_ = 0;
  checksReady_ = true;
  setPrepares(true);
  whole.visit(*this, parentToScreen);
  setPrepares(false);
  checksReady_ = false;
  return missing_ == 0;
}

void RendererCanvas::drawPicture(const Texture& picture, const Transform& toWorld, Color color) {
  if (prepares()) {
    const float zoom = zoomOf(toWorld);
    if (hasTimeToPrepare()) store_.prepare(picture, zoom, pageKind());
    if (checksReady_ && !store_.isReadyToDraw(picture, zoom)) ++missing_;
    return;
  }
  if (const auto stamp = stampOf(picture, toWorld, color)) {
    submit(*stamp, cornersOf(stamp->sheet->box));
  }
}

void RendererCanvas::drawTriangles(const Texture& picture, const Transform& toWorld, Color color,
                                   std::span<const Vec2> corners) {
  if (prepares()) return drawPicture(picture, toWorld, color);
  const auto stamp = stampOf(picture, toWorld, color);
  for (; stamp && corners.size() >= 3; corners = corners.subspan(3)) {
    submit(*stamp, within(stamp->sheet->box, corners.first(3)));
  }
}

void RendererCanvas::pushClip(const Rect& worldBox) {
  if (prepares()) return;
  steps_.emplace_back(ClipPushed{worldBox});
}

void RendererCanvas::popClip() {
  if (prepares()) return;
  steps_.emplace_back(ClipPopped{});
}

void RendererCanvas::pushStencil(const Stencil& stencil) {
  // Its mask is made ahead as any picture is.
  if (prepares()) return drawPicture(*stencil.mask, stencil.toWorld, kWhite);
  steps_.emplace_back(stencil);
}

void RendererCanvas::popStencil() {
  if (prepares()) return;
  steps_.emplace_back(StencilPopped{});
}

void RendererCanvas::clipTo(const Rect& worldBox) {
  const Rect box = toPixels_.apply(worldBox);
  SDL_Rect clip{nearest(box.x), nearest(box.y), nearest(box.width), nearest(box.height)};
  if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &clip, &clip)) clip = {};
  clips_.push_back(clip);
  applyClip();
}

void RendererCanvas::unclip() {
  clips_.pop_back();
  applyClip();
}

// SDL has no stencil buffer: the content goes on a layer of its own, which the mask then trims.
void RendererCanvas::beginStencil(const Stencil& stencil) {
  stencils_.push_back(stencil);
  if (layers_.size() < stencils_.size()) {
    layers_.push_back({makePatch(renderer_, outputSize_, SDL_TEXTUREACCESS_TARGET), kScreen});
  }
  applyTarget();
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
  SDL_RenderClear(&renderer_);
}

void RendererCanvas::endStencil() {
  const Stencil stencil = stencils_.back();
  const Sheet* mask = store_.sheet(*stencil.mask, zoomOf(stencil.toWorld), PageKind::moving);
  std::array<Vec2, 4> masked = cornersOf(mask ? mask->box : Rect{});
  if (mask) render({mask, stencil.toWorld, kWhite, stencil.inverted ? kErase : kKeep}, masked);
  for (Vec2& corner : masked) corner = stencil.toWorld.apply(corner);

  stencils_.pop_back();
  applyTarget();
  render({&layers_[stencils_.size()], {}, kWhite, kOver},
         within(kScreen, stencil.inverted ? cornersOf(kScreen) : masked));
}

PageKind RendererCanvas::pageKind() const {
  return still() ? PageKind::still : PageKind::moving;
}

// The level goes mostly by the axis that is squeezed less (kMostSqueeze).
float RendererCanvas::zoomOf(const Transform& toWorld) const {
  const Transform whole = toPixels_ * toWorld;
  const auto [squeezed, other] =
      std::minmax({Vec2{whole.a, whole.b}.length(), Vec2{whole.c, whole.d}.length()});
  return std::min(other, squeezed * kMostSqueeze);
}

std::optional<RendererCanvas::Stamp> RendererCanvas::stampOf(const Texture& picture,
                                                             const Transform& toWorld,
                                                             Color color) {
  const Rect box{0, 0, picture.size().width, picture.size().height};
  if (color.a == 0 || !toWorld.apply(box).intersects(kScreen)) return {};
  const Sheet* sheet = store_.sheet(picture, zoomOf(toWorld), pageKind());
  if (!sheet) return {};
  const SDL_BlendMode blend =
      sheet->needsBlending || color.a < kOpaque ? kOver : SDL_BLENDMODE_NONE;
  return Stamp{sheet, toWorld, premultiplied(color), blend};
}

void RendererCanvas::submit(const Stamp& stamp, std::span<const Vec2> polygon) {
  if (polygon.size() < 3) return;  // a triangle wholly in a clear margin
  if (globalZ() > 0) {
    postponed_.push_back({globalZ(), stamp, Polygon(polygon)});
  } else {
    const Rect pixels = pixelBox(toPixels_ * stamp.toWorld, polygon);
    steps_.emplace_back(Drawing{stamp, corners_.size(), polygon.size(), pixels, still()});
    corners_.insert(corners_.end(), polygon.begin(), polygon.end());
  }
}

std::span<const Vec2> RendererCanvas::polygonOf(const Drawing& drawing) const {
  return std::span(corners_).subspan(drawing.first, drawing.count);
}

RendererCanvas::Still RendererCanvas::stillOf(const Drawing& drawing) const {
  const auto& [sheet, toWorld, color, blend] = drawing.stamp;
  return {sheet->patch, sheet->box, toWorld, color, blend, Polygon(polygonOf(drawing))};
}

void RendererCanvas::clear() {
  flushGeometry();
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, kOpaque);
  SDL_RenderClear(&renderer_);
}

// A still drawing may go first only if nothing drawn before it reaches its pixels. It waits for a
// frame in which it has not changed, so that one that changes all the time is just drawn.
bool RendererCanvas::keepStillDrawings() {
  std::vector<Rect>& drawnBefore = drawnBefore_;
  std::vector<Still>& stills = stills_;
  std::vector<Still>& keep = keep_;
  std::vector<Drawing*>& kept = keptDrawings_;
  drawnBefore.clear();
  stills.clear();
  keep.clear();
  kept.clear();
  // The still drawings mostly come in the order of the frame before, so each is looked for first
  // where the one before it was found.
  std::size_t nextLast = 0;
  const auto wasDrawn = [&](const Still& still) {
    if (nextLast < lastStill_.size() && lastStill_[nextLast] == still) {
      ++nextLast;
      return true;
    }
    const auto found = std::ranges::find(lastStill_, still);
    nextLast = static_cast<std::size_t>(found - lastStill_.begin()) + 1;
    return found != lastStill_.end();
  };
  int depth = 0;  // of clips and stencils
  for (Step& step : steps_) {
    if (std::holds_alternative<ClipPushed>(step)) ++depth;
    if (std::holds_alternative<ClipPopped>(step) || std::holds_alternative<StencilPopped>(step)) {
      --depth;
    }
    if (std::holds_alternative<Stencil>(step)) {
      ++depth;
      drawnBefore.push_back(kScreen);  // where the layer lands is known only later
    }
    auto* drawing = std::get_if<Drawing>(&step);
    if (!drawing) continue;
    const Rect& box = drawing->pixels;
    if (drawing->still && depth == 0) {
      Still still = stillOf(*drawing);
      const bool unchanged = wasDrawn(still);
      const bool keeps = unchanged && std::ranges::none_of(drawnBefore, [&](const Rect& before) {
                           return before.intersects(box);
                         });
      if (keeps) {
        keep.push_back(still);
        kept.push_back(drawing);
      }
      stills.push_back(std::move(still));
      if (keeps) continue;
    }
    drawnBefore.push_back(box);
  }
  lastStill_.swap(stills);
  stills.clear();  // lets go of their pixels now
  if (keep.empty()) {
    dropKeptPicture();
    return false;
  }

  if (!keptPicture_.patch) {
    keptPicture_ = {makePatch(renderer_, outputSize_, SDL_TEXTUREACCESS_TARGET), kScreen};
    if (!keptPicture_.patch) {
      keep.clear();
      return false;
    }
    // It lies on the screen pixel for pixel, where the nearest pixel is exact and quicker.
    SDL_SetTextureScaleMode(keptPicture_.patch->texture.get(), SDL_ScaleModeNearest);
    keptRows_ = 0;
  } else if (const std::optional<Rect> changed = changeOf(keep)) {
    redrawKeptPicture(kept, *changed);
  }
  // Drawn whole at once, the picture would hold up its frame, so it is drawn a band a frame, and
  // until it is whole the still drawings are drawn as if none were kept.
  if (keptRows_ < outputSize_.y) {
    const int band = (outputSize_.y + kKeptBands - 1) / kKeptBands;
    const Rect next{0, static_cast<float>(keptRows_), static_cast<float>(outputSize_.x),
                    static_cast<float>(band)};
    keptRows_ = std::min(keptRows_ + band, outputSize_.y);
    redrawKeptPicture(kept, next);
  }
  kept_.swap(keep);
  keep.clear();
  if (keptRows_ < outputSize_.y) return false;
  for (Drawing* drawing : kept) drawing->kept = true;
  return true;
}

std::optional<Rect> RendererCanvas::changeOf(const std::vector<Still>& keep) const {
  if (keep == kept_) return {};  // as in most frames
  const auto among = [](const std::vector<Still>& stills, const Still& still) {
    return std::ranges::find(stills, still) != stills.end();
  };
  std::optional<Rect> changed;
  std::vector<const Still*> stayed;
  std::vector<const Still*> stays;
  const auto sort = [&](const Still& still, const std::vector<Still>& others,
                        std::vector<const Still*>& staying) {
    if (among(others, still)) {
      staying.push_back(&still);
    } else {
      const Rect box = pixelBox(toPixels_ * still.toWorld, still.polygon);
      changed = changed ? changed->joined(box) : box;
    }
  };
  for (const Still& still : kept_) sort(still, keep, stayed);
  for (const Still& still : keep) sort(still, kept_, stays);
  const auto same = [](const Still* one, const Still* other) { return *one == *other; };
  if (!std::ranges::equal(stayed, stays, same)) return targetBox();
  return changed;
}

void RendererCanvas::redrawKeptPicture(std::span<Drawing* const> kept, const Rect& changed) {
  const SDL_Rect drawn{0, 0, outputSize_.x, keptRows_};
  const auto low = [](float at) { return static_cast<int>(std::floor(at)); };
  const auto high = [](float at) { return static_cast<int>(std::ceil(at)); };
  const SDL_Rect around{low(changed.x), low(changed.y), high(changed.right()) - low(changed.x),
                        high(changed.top()) - low(changed.y)};
  SDL_Rect pixels{};
  if (!SDL_IntersectRect(&around, &drawn, &pixels)) return;

  flushGeometry();
  // Cleared as the screen is, so that the picture holds just what the screen would. The black is
  // written rather than filled in: software OpenGL makes the program of a first fill, about 9 ms.
  const std::vector<Color> black(static_cast<std::size_t>(pixels.w) * pixels.h, kBlack);
  SDL_UpdateTexture(keptPicture_.patch->texture.get(), &pixels, black.data(),
                    pixels.w * kPixelBytes);
  SDL_SetRenderTarget(&renderer_, keptPicture_.patch->texture.get());
  SDL_RenderSetClipRect(&renderer_, &pixels);
  for (const Drawing* drawing : kept) {
    if (drawing->pixels.intersects(changed)) render(drawing->stamp, polygonOf(*drawing));
  }
  applyTarget();
}

void RendererCanvas::dropKeptPicture() {
  keptPicture_ = {};
  kept_.clear();
}

void RendererCanvas::play(const Step& step) {
  if (const auto* drawing = std::get_if<Drawing>(&step)) {
    if (!drawing->kept) run_.push_back(drawing);
    return;
  }
  drawRun();
  if (const auto* clip = std::get_if<ClipPushed>(&step)) {
    clipTo(clip->worldBox);
  } else if (std::holds_alternative<ClipPopped>(step)) {
    unclip();
  } else if (const auto* stencil = std::get_if<Stencil>(&step)) {
    beginStencil(*stencil);
  } else {
    endStencil();
  }
}

// A drawing joins the last batch with its texture and blend mode, unless it would then come
// before a drawing that it reaches.
void RendererCanvas::drawRun() {
  constexpr std::size_t kMostBatchesPassed = 16;
  // Kept from run to run with what they hold, which saves allocating again.
  std::vector<Batch>& batches = batches_;
  std::size_t made = 0;
  for (const Drawing* drawing : run_) {
    const SDL_Texture* texture = drawing->stamp.sheet->patch->texture.get();
    const Rect& box = drawing->pixels;
    const auto reaches = [&](const Batch& batch) {
      return batch.bounds.intersects(box) &&
             std::ranges::any_of(batch.boxes,
                                 [&](const Rect& other) { return other.intersects(box); });
    };
    const auto open = std::span(batches).first(made);
    auto joined = open.rbegin();
    for (std::size_t passed = 0; joined != open.rend() && passed < kMostBatchesPassed;
         ++joined, ++passed) {
      if ((joined->texture == texture && joined->blend == drawing->stamp.blend) ||
          reaches(*joined)) {
        break;
      }
    }
    Batch* batch = joined == open.rend() ? nullptr : &*joined;
    if (!batch || batch->texture != texture || batch->blend != drawing->stamp.blend) {
      if (made == batches.size()) batches.emplace_back();
      batch = &batches[made++];
      batch->texture = texture;
      batch->blend = drawing->stamp.blend;
      batch->bounds = box;
      batch->drawings.clear();
      batch->boxes.clear();
    }
    batch->bounds = batch->bounds.joined(box);
    batch->drawings.push_back(drawing);
    batch->boxes.push_back(box);
  }
  for (const Batch& batch : std::span(batches).first(made)) {
    for (const Drawing* drawing : batch.drawings) render(drawing->stamp, polygonOf(*drawing));
  }
  run_.clear();
}

// Successive polygons with one texture and blend mode go to SDL as one call.
void RendererCanvas::render(const Stamp& stamp, std::span<const Vec2> polygon) {
  const Patch* patch = stamp.sheet->patch.get();
  if (!patch || polygon.size() < 3 || (!clips_.empty() && SDL_RectEmpty(&clips_.back()))) return;
  if (patch->texture.get() != pendingTexture_ || stamp.blend != pendingBlend_) {
    flushGeometry();
    pendingTexture_ = patch->texture.get();
    pendingBlend_ = stamp.blend;
  }
  const Transform toTarget = toPixels_ * stamp.toWorld;
  // Software OpenGL takes a much slower path for a whole call once any corner lies off the
  // target, so the few polygons that do are cut to it here.
  const Rect target = targetBox();
  Polygon cutToTarget;
  if (std::ranges::any_of(polygon,
                          [&](Vec2 corner) { return !target.contains(toTarget.apply(corner)); })) {
    cutToTarget = within(target, polygon, toTarget);
    polygon = cutToTarget;
    if (polygon.size() < 3) return;
  }
  const auto vertex = [&](Vec2 corner) {
    // A cut corner may have come out of rounding a hair outside.
    const Vec2 at = toTarget.apply(corner);
    return SDL_Vertex{{std::clamp(at.x, 0.0F, target.width), std::clamp(at.y, 0.0F, target.height)},
                      {stamp.color.r, stamp.color.g, stamp.color.b, stamp.color.a},
                      texturePoint(*stamp.sheet, corner)};
  };
  // Each corner is worked out once, however many triangles of the fan it is in. What comes here
  // has at most the corners that a polygon holds.
  std::array<SDL_Vertex, Polygon::kMostCorners> corners{};
  const std::size_t count = std::min(polygon.size(), corners.size());
  for (std::size_t i = 0; i < count; ++i) corners[i] = vertex(polygon[i]);
  for (std::size_t i = 2; i < count; ++i) {
    vertices_.insert(vertices_.end(), {corners[0], corners[i - 1], corners[i]});
  }
}

void RendererCanvas::flushGeometry() {
  if (vertices_.empty()) return;
  SDL_SetTextureBlendMode(pendingTexture_, pendingBlend_);
  SDL_RenderGeometry(&renderer_, pendingTexture_, vertices_.data(),
                     static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

Rect RendererCanvas::targetBox() const {
  return {0, 0, static_cast<float>(outputSize_.x), static_cast<float>(outputSize_.y)};
}

void RendererCanvas::applyTarget() {
  flushGeometry();
  const Patch* layer = stencils_.empty() ? nullptr : layers_[stencils_.size() - 1].patch.get();
  SDL_SetRenderTarget(&renderer_, layer ? layer->texture.get() : nullptr);
  applyClip();
}

void RendererCanvas::applyClip() {
  flushGeometry();
  SDL_RenderSetClipRect(&renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace wardrun::sdl
