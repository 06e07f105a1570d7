/*
 * Confines what Node::visit draws to a mask made from a sprite's picture.
 */
#include "engine/ClippingNode.h"

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace wardrun {

Sprite* ClippingNode::setStencil(Build<Sprite> stencil) {
  // Hidden, so that the sprite shapes the clip without being drawn itself.
  stencil_ = add(std::move(stencil).hidden());
  return stencil_.get();
}

const Texture& ClippingNode::mask() {
  const Texture& picture = stencil_->texture();
  // The mask is made again only for another picture. Holding the old picture keeps its address
  // from being reused, which would make a new one look unchanged.
  if (maskedPicture_.get() != &picture) {
    maskedPicture_ = picture.shared_from_this();
    mask_ = maskOf(picture, clipping_.alphaThreshold);
    prepare(mask_);
  }
  return *mask_;
}

void ClippingNode::visit(Canvas& canvas, const Transform& parentToScreen) {
  // Decided once, so that push and pop stay paired if visibility changes during the visit.
  const bool clips = stencil_ && shows();
  if (clips) {
    canvas.pushStencil({&mask(), stencil_->toScreen() * stencil_->flip(), clipping_.inverted});
  }
  Node::visit(canvas, parentToScreen);
  if (clips) canvas.popStencil();
}

}  // namespace wardrun
