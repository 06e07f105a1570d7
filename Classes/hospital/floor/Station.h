// A chair, a bed or a room, and who has it. A patient holds a station from the moment it is sent
// there; while anybody is on the way to it, it takes no taps.
#pragma once

#include "character/CharacterIds.h"
#include "engine/Sprite.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {

class Character;

struct CHAIRDETAILS {
  int kind;
  int index;
  int customerTag = Node::kNoTag;
  int customerActivity = kNoStep;  // what is due here
  bool busy = false;               // a treatment or a visit is going on
};

class Station : public Sprite {
 public:
  // A station of level 0 is locked: it is there, but unseen.
  Station(std::string_view picture, const StationGroup& group, int index, int level);
  // Adds what goes with the station to the floor that it has been put on.
  virtual void furnish(Node& floor);

  const CHAIRDETAILS& details() const { return details_; }
  int kind() const { return details_.kind; }
  int index() const { return details_.index; }
  const StationSpot& spot() const { return group_.spots[details_.index]; }
  // The step with which a patient can be sent here.
  virtual int stepTaken() const { return kind(); }

  bool isTaken() const { return details_.customerTag != kNoTag; }
  bool isFree() const { return isVisible() && !isTaken(); }
  bool isChairBusy() const { return details_.busy; }
  bool isDoctorCalled() const { return rightMark_->isVisible(); }
  bool takesTaps() const;
  // Null while nobody holds it.
  Character* customer() const;

  // Has the patient walk over, to be placed `offset` from the seat.
  void summon(Character& patient, Vec2 offset = {});
  virtual void receive(Character& patient);
  void setCustomerActivity(int activity) { details_.customerActivity = activity; }
  void callDoctor();
  void receiveDoctor();
  void setChairBusy(bool busy) { details_.busy = busy; }
  // Frees the station, whatever was going on.
  void emptyChair();
  // Takes it from a patient who may be in the middle of something.
  virtual void evict(Character& /*patient*/) { emptyChair(); }

 protected:
  // Puts the hidden tick where it shows over the station.
  virtual Sprite* addRightMark(Node& floor, int z);

 private:
  const StationGroup& group_;
  CHAIRDETAILS details_;
  Sprite* rightMark_ = nullptr;
};

// Stands on the floor with a station's record and tick, which never change.
class Machine : public Sprite {
 public:
  explicit Machine(const MachinePlan& plan);
  // Adds its tick to the floor that it has been put on.
  void furnish(Node& floor);

  const CHAIRDETAILS& details() const { return details_; }
  const Sprite& rightMark() const { return *rightMark_; }

 private:
  const MachinePlan& plan_;
  CHAIRDETAILS details_;
  Sprite* rightMark_ = nullptr;
};

}  // namespace wardrun
