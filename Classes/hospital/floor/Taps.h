// What a tap on a floor means. Where things overlap, the first that can take it does, in the order
// of `Target::Kind`.
#pragma once

#include "engine/Geometry.h"

namespace wardrun {

class Floor;
class Node;

struct Target {
  enum Kind { kNothing, kPause, kBooster, kPatient, kStation, kTool, kSlot, kComputer, kDoctor };

  Kind kind = kNothing;
  Node* node = nullptr;
  int index = 0;  // of a tool or a slot
};

// `point` is on screen.
Target targetAt(Floor& floor, Vec2 point);
void actOnTap(Floor& floor, const Target& target);

}  // namespace wardrun
