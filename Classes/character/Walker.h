// Takes a character along a path, one tile a tick, and turns it the way it goes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "character/CharacterIds.h"
#include "character/PathFinder.h"

namespace wardrun {

class Character;
class Figure;

class Walker {
 public:
  Walker(Character& character, Figure& figure, std::shared_ptr<const Graph> graph);

  // Set for as long as a walk lasts.
  const std::optional<Destination>& destination() const { return destination_; }
  void startNextFrom(Vec2 position) { lastWalkPos_ = position; }
  // The character's row of the map.
  int row() const;

  void moveToward(const Destination& destination);
  // The angles that the steps of the walk still to come turn the character to.
  std::vector<int> anglesAhead() const;
  void interrupt();
  void tick();

 private:
  void runAnimation();
  void arrive(Destination destination);

  Character& character_;
  Figure& figure_;
  std::shared_ptr<const Graph> graph_;
  Vec2 lastWalkPos_;
  std::optional<Destination> destination_;
  Path path_;
  std::size_t step_ = 0;
};

}  // namespace wardrun
