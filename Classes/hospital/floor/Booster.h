// The auto-complete power-up: a button that, once a level, sends a cyclone round the floor which
// finishes every patient's activities and sends them all to the counter.
#pragma once

#include "engine/Sprite.h"

namespace wardrun {

class Character;
class Floor;

class Booster {
 public:
  explicit Booster(Floor& floor);
  Booster(const Booster&) = delete;
  Booster& operator=(const Booster&) = delete;
  ~Booster();

  Sprite& button() const { return *button_; }
  bool isAvailable() const { return button_->shows() && !cyclone_->isBusy(); }
  void autoCompleteCustomer();
  // The cyclone's sound, if it is out, keeps quiet during a pause.
  void setPaused(bool paused);

 private:
  void finishActivities(Character& patient);
  void visit(Character& patient, double wait);
  void sparkle(const Character& patient);
  void putAway();
  void setHowling(bool howling);

  Floor& floor_;
  Sprite* button_;
  Sprite* cyclone_;
  int soundSFX_;
};

}  // namespace wardrun
