// Plays a level from its intro, or from wherever it has got to, until its result is up.
#pragma once

#include <optional>

namespace wardrun {

class Driver;
class Floor;

struct LevelOutcome {
  bool over;
  bool won;
  int stars;
  int served;
  int patients;
  double seconds;
};

// Presses PLAY if a level's intro is up. Null if that leads to no floor.
Floor* enterFloor(Driver& driver);

// None if there is no level to play, or if it has not ended after half an hour. Given a number of
// seconds, it stops after that much play even if the level goes on.
std::optional<LevelOutcome> autoplay(Driver& driver,
                                     std::optional<double> stopAfter = std::nullopt);

}  // namespace wardrun
