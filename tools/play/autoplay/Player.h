// Plays a floor one tap at a time. It reads whatever it likes, but acts by touches alone.
#pragma once

#include "tools/play/autoplay/Observer.h"
#include "tools/play/autoplay/Planner.h"

namespace wardrun {

class Driver;
class Node;

// A point on screen at which a tap would reach `target`, unless others cover all of it.
std::optional<Vec2> tapPointFor(Floor& floor, const Node& target);

class Player {
 public:
  Player(Driver& driver, Floor& floor) : driver_(driver), floor_(floor), observer_(floor) {}

  // Touches the screen at most once, and lets at least a quarter of a second pass.
  void takeTurn();

 private:
  void work();
  // Each says whether it tapped.
  bool run(const Errand& errand, const Ward& ward);
  bool send(const Transfer& transfer);
  bool useBooster();
  bool rescue(const Ward& ward);
  bool makeRoomInStorage();
  bool tap(const Node& target);

  Driver& driver_;
  Floor& floor_;
  Observer observer_;
  Planner planner_{observer_.facts()};
  int turns_ = 0;
  // Whom the latest forecast saw running out of patience.
  std::vector<int> foreseenLosses_;
};

}  // namespace wardrun
