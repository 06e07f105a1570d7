// A station that needs neither the doctor nor a tool: the patient goes in, the door closes, a dial
// runs down, and the patient comes out treated.
#pragma once

#include "hospital/floor/Station.h"

namespace wardrun {

class Floor;
class ProgressTimer;

class Room : public Station {
 public:
  Room(Floor& floor, const StationGroup& group, int index, int level);

  void furnish(Node& floor) override;
  int stepTaken() const override { return plan_.step; }
  void receive(Character& patient) override;
  void evict(Character& patient) override;

 protected:
  Sprite* addRightMark(Node& floor, int z) override;

 private:
  void setDoor(std::string_view pattern);
  void startDial(float seconds);
  void openDoor();
  void release(Character& patient);

  Floor& floor_;
  const RoomPlan& plan_;
  int level_;
  Sprite* door_ = this;
  Sprite* progressBack_ = nullptr;
  ProgressTimer* progressBar_ = nullptr;
};

}  // namespace wardrun
