// The patients on a floor: when they come in, which one is selected, and how they leave.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace wardrun {

class Character;
class Floor;

class Patients {
 public:
  static constexpr int kFirstTag = 2001;

  explicit Patients(Floor& floor) : floor_(floor) {}

  // Those on the floor, in the order in which they came.
  std::vector<Character*> all() const;
  int generatedCount() const { return static_cast<int>(patients_.size()); }

  // One comes in at most once an interval, and only when a waiting chair is free.
  double entryInterval() const;
  void startArrivals();
  void holdArrivals(bool held) { stopGeneration_ = held; }
  void endArrivals();

  // The selection may be the doctor, or nobody. It outlasts the glow that shows it.
  Character* selected() const { return selected_.get(); }
  void select(Character* character);
  void disableCharacterGlow();

  // Sends away those whose patience has run out.
  void checkPatience();
  void sendToExit(Character& patient);
  bool isLeaving(const Character& patient) const;

 private:
  void GenerateCharacter();
  bool canGiveUp(const Character& patient) const;
  void removeUnsatisfiedCustomer(Character& patient);

  Floor& floor_;
  std::vector<Weak<Character>> patients_;
  Weak<Character> selected_;
  bool characterReady_ = true;
  bool stopGeneration_ = false;
};

}  // namespace wardrun
