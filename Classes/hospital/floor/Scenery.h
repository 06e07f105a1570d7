// What a floor shows besides the things that take taps: the room, its decor, the wall clock, and
// the board that says whether the hospital is open.
#pragma once

#include "engine/Sprite.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {

class Label;
class Machine;

Build<Sprite> decorSprite(const Decor& decor);

class Scenery {
 public:
  Scenery(Node& floor, const FloorPlan& plan);

  // The board comes down, turns over to "Open" or "Close" and goes up again; then `then` runs.
  void ShopOpenCloseAction(bool open, Callback then = {});
  void showXray(bool shown);
  const Node& shopBoard() const { return *shopBoard_; }
  // Null on a floor that has none.
  const Machine* machine() const { return machine_; }

 private:
  const BoardPlan& boardPlan_;
  Machine* machine_ = nullptr;
  Sprite* xrayImage_ = nullptr;
  Sprite* shopBoard_;
  Label* shopBoardLabel_;
};

}  // namespace wardrun
