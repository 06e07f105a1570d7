/*
 * Scrolls by moving one content node up and down, so that node's y is the scroll position. Touches
 * pass through grab and drag, which move it directly while update measures the speed. Once the
 * finger lifts, glide spends that speed and pulls the content back from an overshoot. An action
 * started by scrollToTop has the node to itself until it ends or halt stops it.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace wardrun {
namespace {

constexpr float kTapSlack = 10;  // how far a finger may slip and still tap
constexpr float kTopSpeed = 4000;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kStiffOvershoot = 60;  // past an end by this much, a drag has half its effect

// Shares a tick.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kSpeedKept = 0.95f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.18f;

constexpr float kBarWidth = 6;
constexpr float kBarMargin = 4;
constexpr float kShortestBar = 24;
constexpr Color kBarColor{0, 0, 0, 100};

// A white upright bar with round ends.
Image capsule(float length) {
  Image image(static_cast<int>(kBarWidth * kPixelsPerUnit),
              static_cast<int>(length * kPixelsPerUnit));
  const float radius = image.width / 2.f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Vec2 pixel{x + 0.5f, y + 0.5f};
      // The nearest point on the bar's middle line, which stops a radius short of each end and so
      // rounds them. With a radius of 6, a pixel 5.5 away is fully covered, 6 away half, 6.5 away
      // not at all.
      const Vec2 spine{radius, std::clamp(pixel.y, radius, image.height - radius)};
      const float cover = std::clamp(radius + 0.5f - (pixel - spine).length(), 0.f, 1.f);
      const auto alpha = static_cast<std::uint8_t>(cover * kOpaque);
      image.at(x, y) = {alpha, alpha, alpha, alpha};
    }
  }
  return image;
}

}  // namespace

ScrollView::ScrollView(Size size, float contentHeight) : content_(add(make<Node>())) {
  setSize(size);
  content_->setSize({size.width, std::max(contentHeight, size.height)});
  setOffset(topOffset());
  if (topOffset() < 0) {
    const float length = std::max(kShortestBar, size.height * size.height / contentHeight);
    bar_ = std::make_shared<Texture>(Size{kBarWidth, length}, [length] { return capsule(length); });
  }
  listen({.began = [this](Vec2 point) { return grab(point); },
          .moved = [this](Vec2 point) { drag(point); },
          .ended = [this](Vec2) { fingerY_.reset(); }});
  scheduleUpdate();
}

void ScrollView::jumpToBottom() {
  halt();
  setOffset(0);
}

void ScrollView::scrollToTop(double seconds) {
  halt();
  content_->run(sineOut(moveTo(seconds, {0, topOffset()})));
}

void ScrollView::halt() {
  content_->stopAllActions();
  fingerY_.reset();
  speed_ = 0;
}

bool ScrollView::grab(Vec2 point) {
  if (!showsOnScreen() || !isHit(point)) return false;
  halt();
  fingerY_ = toLocal(point).y;
  dragged_ = false;
  previousOffset_ = offset();
  return true;
}

void ScrollView::drag(Vec2 point) {
  const float y = toLocal(point).y;
  if (!fingerY_ || !std::isfinite(y)) return;
  const float distance = y - *fingerY_;
  // Until then fingerY_ stays where the touch began, so slow slips add up and the first real move
  // carries the whole distance.
  if (!dragged_ && std::abs(distance) < kTapSlack) return;
  dragged_ = true;
  fingerY_ = y;
  const float past = std::abs(overshoot());
  const bool outwards = distance * overshoot() > 0;
  // At 60 past an end, 10 units outwards move the content 10 * 60 / 120 = 5, while 10 units back
  // move it the full 10.
  setOffset(offset() + distance * (outwards ? kStiffOvershoot / (kStiffOvershoot + past) : 1));
}

// Negative past the top, positive past the bottom, else 0: with a topOffset of -300, an offset of
// -320 gives -20.
float ScrollView::overshoot() const {
  return offset() - std::clamp(offset(), topOffset(), 0.f);
}

void ScrollView::update(float seconds) {
  if (fingerY_) {
    const float latest = std::clamp((offset() - previousOffset_) / seconds, -kTopSpeed, kTopSpeed);
    // A finger held still wears the speed down, 1000 to 600 to 360, so letting go after a pause
    // hardly glides.
    speed_ = std::lerp(speed_, latest, kSpeedSmoothing);
    previousOffset_ = offset();
  } else if (!content_->isBusy()) {
    glide(seconds);
  }
}

void ScrollView::glide(float seconds) {
  setOffset(offset() + speed_ * seconds);
  const float past = overshoot();
  speed_ *= past == 0 ? kSpeedKept : kSpeedKeptPastEnd;
  if (std::abs(speed_) < kRestSpeed) speed_ = 0;
  // An overshoot of 10 shrinks to 8.2 in a tick. Below half a unit it goes at once, or it would
  // creep on.
  setOffset(offset() - past * (std::abs(past) < kRestDistance ? 1 : kSpringBack));
}

void ScrollView::visit(Canvas& canvas, const Transform& parentToScreen) {
  if (!shows() && !(canvas.prepares() && isOnItsWay())) return;
  const Transform toScreen = parentToScreen * toParent();
  canvas.pushClip(toScreen.apply(Rect{0, 0, size().width, size().height}));
  Node::visit(canvas, parentToScreen);
  if (bar_) drawBar(canvas, toScreen);
  canvas.popClip();
}

void ScrollView::drawBar(Canvas& canvas, const Transform& toScreen) const {
  const float track = size().height - 2 * kBarMargin - bar_->size().height;
  // Two negative offsets give 1 at the top and 0 at the bottom; the clamp holds the bar in its
  // track during an overshoot. The constructor makes a bar just when topOffset is below 0, so the
  // divisor is not 0.
  const Transform place{.tx = size().width - kBarMargin - kBarWidth,
                        .ty = kBarMargin + track * std::clamp(offset() / topOffset(), 0.f, 1.f)};
  canvas.setGlobalZ(globalZ());
  canvas.setStill(isStill());
  canvas.drawPicture(*bar_, toScreen * place, kBarColor);
}

}  // namespace wardrun
