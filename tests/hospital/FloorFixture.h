// A fixture that opens a floor with patients of the test's choosing, and plays it by taps.
#pragma once

#include <vector>

#include "character/Character.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/LevelSetup.h"
#include "hospital/floor/Floor.h"
#include "tests/support/GameTest.h"

namespace wardrun {

struct Shift {
  int hospital = kGeneral;
  std::vector<std::vector<int>> patients;
  PowerUpId powerUp = kNoPowerUp;
  Goal goal = kGoalEarnCoins;
  int level = 30;  // everything is unlocked
  bool lesson = false;
  int seconds = 600;
};

class FloorFixture : public GameTest {
 protected:
  // Returns as soon as the floor takes input, before it has opened.
  void enter(const Shift& shift);
  // Returns when the first patient has sat down.
  void open(const Shift& shift);

  Floor& floor() { return *floor_; }
  // By the order of arrival, waiting for it to come in if need be.
  Character& patient(int number);
  Station& station(int kind, int index = 0) { return *floor_->stations().find(kind, index); }

  // Fails the test if `done` does not come to hold.
  void until(const std::function<bool()>& done, double seconds = 30);
  void untilSettled(const Character& character);
  void untilDoctorIsFree();
  void tapOn(const Node& target);

  // `send` returns at once; the others when their effect is there.
  void send(int number, Station& to);
  void seat(int number, Station& at);
  void fetch(int tool);
  // Fetches the tool too.
  void treat(Station& at);
  void takePayments();

  // Seats, treats and sends to the counter a patient who needs only one station.
  void cure(int number);

 private:
  Floor* floor_ = nullptr;
};

}  // namespace wardrun
