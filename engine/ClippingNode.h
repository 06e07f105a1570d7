// A node whose children show only where a stencil's picture is solid or, inverted, only where it is
// not. The stencil's opacity and visibility do not count.
#pragma once

#include "engine/Sprite.h"

namespace wardrun {

struct Clipping {
  // The picture is solid where its alpha is above this, from 0 to 1.
  float alphaThreshold = 0.5;
  bool inverted = false;
};

class ClippingNode : public Node {
 public:
  explicit ClippingNode(Clipping clipping) : clipping_(clipping) {}

  // Any sprite in the tree. It clips where it stands on screen; once removed it clips nothing.
  void setStencil(Sprite* stencil) { stencil_ = stencil; }
  // Adds a sprite as a hidden child that serves as the stencil only.
  Sprite* setStencil(Build<Sprite> stencil);

  void visit(Canvas& canvas, const Transform& parentToScreen) override;

 private:
  // Of the stencil's picture, made again if that changes.
  const Texture& mask();

  Clipping clipping_;
  Weak<Sprite> stencil_;
  std::shared_ptr<const Texture> maskedPicture_;
  std::shared_ptr<Texture> mask_;
};

inline Build<ClippingNode> clippingNode(Clipping clipping) {
  return make<ClippingNode>(clipping);
}

}  // namespace wardrun
