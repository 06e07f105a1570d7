/*
 * Moves a tool between its home and the player's hand: a grab only marks it as held, the owner
 * does the moving, and a release flies it back.
 */
#include "minigames/DraggedTool.h"

#include "engine/Actions.h"
#include "frame/Screen.h"

namespace wardrun {

DraggedTool::DraggedTool(std::string_view picture, Vec2 home, double flightSeconds)
    : Sprite(picture), home_(home), flightSeconds_(flightSeconds) {
  setPosition(home);
}

bool DraggedTool::grab(Vec2 point) {
  if (!isVisible() || !hitsIdle(this, point)) return false;
  held_ = true;
  return true;
}

bool DraggedTool::release() {
  // A second release, or one after drop(), finds the flag already cleared and starts no flight.
  if (!std::exchange(held_, false)) return false;
  stopAllActions();
  run(flightHome());
  return true;
}

ActionPtr DraggedTool::flightHome() const {
  return moveTo(flightSeconds_, home_);
}

}  // namespace wardrun
