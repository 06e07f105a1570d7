// A picture that the player picks up and drags, and that flies home when it is let go.
#pragma once

#include "engine/Sprite.h"

namespace wardrun {

class DraggedTool : public Sprite {
 public:
  DraggedTool(std::string_view picture, Vec2 home, double flightSeconds = 0.3);

  Vec2 home() const { return home_; }
  bool isHeld() const { return held_; }
  // Says whether a touch there picks it up. It cannot be caught in flight.
  bool grab(Vec2 point);
  // Takes it out of the player's hand and leaves it where it is.
  void drop() { held_ = false; }
  // Sends it home if it is held, and says whether it was.
  bool release();
  ActionPtr flightHome() const;

 private:
  Vec2 home_;
  double flightSeconds_;
  bool held_ = false;
};

}  // namespace wardrun
