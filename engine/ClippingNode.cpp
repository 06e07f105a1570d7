#include "engine/ClippingNode.h"

#include "engine/Canvas.h"

namespace wardrun {

Sprite* ClippingNode::setStencil(Build<Sprite> stencil) {
  stencil_ = add(std::move(stencil).hidden());
  return stencil_.get();
}

void ClippingNode::visit(Canvas& canvas, const Transform& parentToScreen) {
  const bool clips = stencil_ && shows() && !canvas.prepares();
  if (clips) {
    canvas.pushStencil({&stencil_->texture(), stencil_->toScreen() * stencil_->flip(),
                        clipping_.alphaThreshold, clipping_.inverted});
  }
  Node::visit(canvas, parentToScreen);
  if (clips) canvas.popStencil();
}

}  // namespace wardrun
