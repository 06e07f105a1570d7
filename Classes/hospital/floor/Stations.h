// All the stations of a floor, built as far as the player has unlocked and upgraded them.
#pragma once

#include <vector>

#include "hospital/floor/Station.h"

namespace wardrun {

class Floor;

class Stations {
 public:
  explicit Stations(Floor& floor);

  // By kind as in the plan, then by index. Locked ones are among them.
  const std::vector<Station*>& all() const { return stations_; }
  // These three give null when there is none.
  Station* find(int kind, int index) const;
  Station* firstFree(int kind) const;
  // The station that the patient is at or is walking to.
  Station* heldBy(const Character& patient) const;

 private:
  std::vector<Station*> stations_;
};

}  // namespace wardrun
