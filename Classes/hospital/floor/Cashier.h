// The cash counter: the spots in front of it, and the computer at which the doctor takes the
// payment of everybody who is waiting.
#pragma once

#include <vector>

#include "engine/Sprite.h"

namespace wardrun {

class Character;
class Floor;

class Cashier {
 public:
  explicit Cashier(Floor& floor);

  Sprite& computer() const { return *computer_; }
  // From the tap on the computer until the last patient has paid.
  bool isInUse() const { return computer_->opacity() != kOpaque; }
  // Whether the patient has reached the counter and not yet left it.
  bool isWaiting(const Character& patient) const;

  // Has the patient walk to a spot.
  void summon(Character& patient);
  void freeSpotOf(const Character& patient);

  void callDoctor();
  void receiveDoctor();

 private:
  int getAvailCashCounterSpace(const Character& patient);
  void takePayments();
  void countCombo();
  void pay(Character& patient);

  Floor& floor_;
  Sprite* computer_;
  Sprite* rightMark_;
  std::vector<int> spotHolders_;  // the tag of each spot's patient
};

}  // namespace wardrun
