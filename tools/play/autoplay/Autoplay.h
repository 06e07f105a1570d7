// Plays a level from its intro, or from wherever it has got to, until its result is up.
#pragma once

#include <optional>

namespace wardrun {

class Driver;

struct LevelOutcome {
  bool won;
  int stars;
  int served;
  int patients;
  double seconds;
};

// None if there is no level to play, or if it has not ended after half an hour.
std::optional<LevelOutcome> autoplay(Driver& driver);

}  // namespace wardrun
