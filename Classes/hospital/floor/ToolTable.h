// The places where the tools lie, and the doctor's errand of taking one into storage.
#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace wardrun {

class Floor;

class ToolTable {
 public:
  explicit ToolTable(Floor& floor);

  // A tool's number is the index of its place. A locked one is unseen.
  int count() const { return static_cast<int>(places_.size()); }
  Sprite& tool(int index) const { return *places_[index].tool; }

  // Reserves a slot and sends the doctor, if the storage has room.
  void order(int index);
  // The doctor has come.
  void pickUp(int index);

 private:
  struct Place {
    Sprite* tool;
    Sprite* rightMark;
  };

  Floor& floor_;
  std::vector<Place> places_;
};

}  // namespace wardrun
