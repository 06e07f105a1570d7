#include "hospital/floor/WalkThroughHint.h"

#include <algorithm>
#include <cmath>

#include "engine/ClippingNode.h"
#include "engine/Label.h"

namespace wardrun {
namespace {

// That of a hole at scale 1.
constexpr float kHoleRadius = 108;
constexpr float kFingerRadius = 1;
constexpr LabelStyle kTextStyle{
    .size = 30, .color = {208, 38, 18}, .box = {275, 80}, .outline = {kWhite, 2}};

}  // namespace

WalkThroughHint::WalkThroughHint() : Screen("wardrun : WalkThroughHint", Touches::kSwallowed) {
  appearWhole();
  ClippingNode* clipper = add(clippingNode({.alphaThreshold = 0.2, .inverted = true}));
  clipper->add(sprite(kShadePicture).at(kWindowCentre));
  holeStencil_ = add(sprite("Hint_CircleForClipping.png").opacity(0).z(-1));
  clipper->setStencil(holeStencil_);
  holeRing_ = add(sprite("Hint_CircleBoundary.png").z(10));
  hintBubble_ = add(sprite("HitPopup.png").z(10));
  nurse_ = hintBubble_->add(sprite("Hint_Character.png").at(375, 98).scaled(0.9));
  hintLabel_ = hintBubble_->add(label("", kTextStyle).at(165, 57));
  HideHint();
}

void WalkThroughHint::ShowHint(const Hole& hole, std::string text) {
  setVisible(true);
  for (Sprite* circle : {holeStencil_, holeRing_}) {
    circle->setPosition(hole.centre);
    circle->setScale(hole.scale.x, hole.scale.y);
  }
  hintLabel_->setText(std::move(text));
  placeBubble();
}

// Beside the hole, towards the middle of the screen, and never over the screen's edge.
void WalkThroughHint::placeBubble() {
  const Rect hole = holeStencil_->boundingBox();
  const bool toTheRight = holeStencil_->position().x <= kWindowCentre.x;
  const float overhang = std::max(nurse_->boundingBox().right() - hintBubble_->size().width, 0.F);
  hintBubble_->setAnchor({toTheRight ? 0 : 1, 0.5});
  hintBubble_->setPosition({toTheRight ? hole.right() : hole.x - overhang,
                            std::max(hole.centre().y, hintBubble_->centre().y)});
}

// A tap passes within the circle as wide as the hole, and anywhere in the hole as drawn, which a
// tall hole stretches above and below that circle: a tap on a patient's head reaches the patient.
bool WalkThroughHint::isInHole(Vec2 point) const {
  const Vec2 offset = toLocal(point) - holeStencil_->position();
  const Vec2 scale = holeStencil_->scale();
  const Vec2 radii{kHoleRadius * scale.x + kFingerRadius, kHoleRadius * scale.y + kFingerRadius};
  const bool inCircle = offset.length() <= radii.x;
  const bool inEllipse = std::hypot(offset.x / radii.x, offset.y / radii.y) <= 1;
  return inCircle || inEllipse;
}

bool WalkThroughHint::onTouchesBegan(Vec2 point) {
  listener()->swallows = !isVisible() || !isInHole(point);
  return true;
}

}  // namespace wardrun
