// A lesson's overlay: it darkens all but a hole over the thing to tap, says what to do, and takes
// every touch but those in the hole, also while it is hidden.
#pragma once

#include <string>

#include "frame/Screen.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {

class Label;
class Sprite;

class WalkThroughHint : public Screen {
 public:
  static constexpr int kTag = 4862;

  WalkThroughHint();

  void ShowHint(const Hole& hole, std::string text);
  void HideHint() { setVisible(false); }

 private:
  bool onTouchesBegan(Vec2 point) override;
  bool isInHole(Vec2 point) const;
  void placeBubble();

  Sprite* holeStencil_;
  Sprite* holeRing_;
  Sprite* hintBubble_;
  Sprite* nurse_;
  Label* hintLabel_;
};

}  // namespace wardrun
