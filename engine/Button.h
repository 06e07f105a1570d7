// A picture that is clicked by a finger that goes down and comes up on it. In a scroll view only
// the part in sight can be pressed, and a drag is no click. It does not swallow touches.
#pragma once

#include <string_view>

#include "engine/Sprite.h"

namespace wardrun {

class Button : public Sprite {
 public:
  Button(std::string_view picture, Callback clicked);

 private:
  bool isUnder(Vec2 finger) const;
  void release(Vec2 finger);

  Callback clicked_;
};

inline Build<Button> button(std::string_view picture, Callback clicked) {
  return make<Button>(picture, std::move(clicked));
}

}  // namespace wardrun
