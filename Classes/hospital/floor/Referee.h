// Sees when a level is over, judges it by its stars and its goal, and shows the result.
#pragma once

#include "engine/Node.h"

namespace wardrun {

class Floor;

class Referee {
 public:
  explicit Referee(Floor& floor) : floor_(floor) {}

  void start();
  // Nobody else comes in; those on the floor are still served.
  void noteTimeOver();
  // Under the goal that forbids it, each of these fails the level.
  void notePatientLost();
  void noteToolThrownAway();

  bool isTimeOver() const { return !levelRunning_; }
  bool isOver() const { return over_; }

 private:
  void checkLevelDone();
  void levelDone();
  bool isGoalMet() const;
  void failAtOnce();
  void showResult(Build<Node> popup);

  Floor& floor_;
  bool levelRunning_ = true;
  bool emptiedInTime_ = false;  // the last patient left before the clock ran out
  bool over_ = false;
};

}  // namespace wardrun
