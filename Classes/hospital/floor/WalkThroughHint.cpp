#include "hospital/floor/WalkThroughHint.h"

#include <algorithm>

#include "engine/ClippingNode.h"
#include "engine/Label.h"

namespace wardrun {
namespace {

// That of a hole at scale 1, which is as far as a tap may be from its centre, however tall it is.
constexpr float kHoleRadius = 108;
constexpr float kFingerRadius = 1;
constexpr LabelStyle kTextStyle{
    .size = 30, .color = {208, 38, 18}, .box = {275, 80}, .outline = {kWhite, 2}};

}  // namespace

WalkThroughHint::WalkThroughHint() : Screen("wardrun : WalkThroughHint", Touches::kSwallowed) {
  ClippingNode* clipper = add(clippingNode({.alphaThreshold = 0.2, .inverted = true}));
  clipper->add(sprite("Complete_PopupBg.png").at(kWindowCentre));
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

bool WalkThroughHint::onTouchesBegan(Vec2 point) {
  const float distance = (toLocal(point) - holeStencil_->position()).length();
  listener()->swallows =
      !isVisible() || distance > kHoleRadius * holeStencil_->scale().x + kFingerRadius;
  return true;
}

}  // namespace wardrun
