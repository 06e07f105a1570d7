// Walks the player through the first patient of a level that brings a new activity. Each
// instruction takes one tap on one thing, and the next comes when that tap has had its effect.
// Until the patient has left, nobody else comes in and neither the clock nor patience runs.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {

class Character;
class Floor;
class WalkThroughHint;

class Lesson {
 public:
  struct Instruction {
    Hole hole;
    std::string text;
    const Node* target;
  };

  explicit Lesson(Floor& floor) : floor_(floor) {}

  void begin(Character& patient);
  bool hasBegun() const { return hintOverlay_ != nullptr; }
  // The instruction that is waiting for its tap, or null.
  const Instruction* pending() const;
  // Whether the floor may act on a tap on `target`. Outside a lesson it always may.
  bool admits(const Node* target);

  // These three do nothing outside a lesson.
  void advance();
  void repeat();
  void end();

 private:
  // Says whether the step has a row.
  bool addInstructions(int step);

  Floor& floor_;
  WalkThroughHint* hintOverlay_ = nullptr;
  std::vector<Instruction> instructions_;
  int current_ = -1;
  bool isHintObjectTap_ = false;
};

}  // namespace wardrun
