// The doctor's work at a station, from the call to the patient's next step. She treats one patient
// at a time, either for a while or until a mini-game reports.
#pragma once

#include "engine/Node.h"

namespace wardrun {

class Character;
class Floor;
class MiniGame;
class Station;
struct Treatment;

class Treatments {
 public:
  explicit Treatments(Floor& floor) : floor_(floor) {}

  // What the doctor can be called to the station for, or null.
  const Treatment* dueAt(const Station& station) const;
  // Where she is treating somebody, or null.
  const Station* current() const { return station_; }
  // The one that is being played or is still closing, or null.
  MiniGame* miniGame() const { return miniGame_.get(); }

  float secondsFor(const Treatment& timed) const;

  void callDoctor(Station& station);
  // She has come, and starts if she has the tool.
  void begin(Station& station);
  void miniGameDone(int stationKind, int stationIndex);
  // Ends the running treatment, if any, without a result.
  void cancel();

  // Credits the step that the patient has just been through, and sets it on to the next.
  void conclude(Station& station, Character& patient);

 private:
  void openMiniGame(const Treatment& treatment, const Character& patient);
  void animate(const Treatment& treatment, Character& patient, float seconds);
  void complete();
  void releaseDoctor();

  Floor& floor_;
  Station* station_ = nullptr;
  Weak<MiniGame> miniGame_;
};

}  // namespace wardrun
