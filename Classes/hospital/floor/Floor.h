// The screen on which a level is played. It builds a hospital's floor from its plan, opens it, and
// passes taps and arrivals on to its parts, which reach one another through it.
#pragma once

#include <memory>
#include <vector>

#include "character/CharacterFloor.h"
#include "frame/Screen.h"
#include "hospital/LevelFloor.h"
#include "hospital/floor/Booster.h"
#include "hospital/floor/Cashier.h"
#include "hospital/floor/DoctorQueue.h"
#include "hospital/floor/FloorPlan.h"
#include "hospital/floor/Lesson.h"
#include "hospital/floor/Patients.h"
#include "hospital/floor/Referee.h"
#include "hospital/floor/Scenery.h"
#include "hospital/floor/Stations.h"
#include "hospital/floor/ToolStorage.h"
#include "hospital/floor/ToolTable.h"
#include "hospital/floor/Treatments.h"
#include "minigames/MiniGameHost.h"

namespace wardrun {

class CommonPlayAreaTopPanel;
class Graph;

class Floor : public Screen, public CharacterFloor, public LevelFloor, public MiniGameHost {
 public:
  static constexpr int kDoctorTag = 1001;

  const FloorPlan& plan() const { return plan_; }
  const Graph& graph() const { return *graph_; }
  Scenery& scenery() { return scenery_; }
  Node& pauseButton() { return *pauseButton_; }
  Booster& booster() { return booster_; }
  Cashier& cashier() { return cashier_; }
  Stations& stations() { return stations_; }
  ToolTable& tools() { return tools_; }
  ToolStorage& storage() { return storage_; }
  CommonPlayAreaTopPanel& topPanel() { return *playAreaTopPanel_; }
  Character& doctor() { return *doctor_; }
  DoctorQueue& doctorQueue() { return doctorQueue_; }
  Patients& patients() { return patients_; }
  Treatments& treatments() { return treatments_; }
  Lesson& lesson() { return lesson_; }
  Referee& referee() { return referee_; }

  // How long a timed activity, or a visit, takes at that kind of station.
  float activitySeconds(int stationKind) const;
  Character* addCharacter(int kind, std::vector<int> steps, int tag, Vec2 position);
  // Stops everything on the floor, and shows the pause popup.
  void PauseAllActivity();

  void ResumeAllActivity() override;
  void TimerOverCallback() override { referee_.noteTimeOver(); }
  void CharacterReachCallback(Character& character) override;
  void AddAppriciationCoin(int coins, Vec2 position, int word) override;
  std::vector<Rect> bubbleObstacles(const Character& patient) const override;
  void ActivityDoneCallBack(int stationKind, int stationIndex) override;

 protected:
  explicit Floor(const FloorPlan& plan);

 private:
  bool onTouchesBegan(Vec2 point) override;
  void update(float /*seconds*/) override { patients_.checkPatience(); }

  CommonPlayAreaTopPanel* addTopPanel();
  void StartView();
  void doctorArrived(int kind, int index);
  void patientArrived(Character& patient, int kind, int index);
  void setPaused(bool paused);

  // In the order in which they are built, which settles the drawing of things with one draw order.
  const FloorPlan& plan_;
  std::shared_ptr<const Graph> graph_;
  Scenery scenery_{*this, plan_};
  Node* pauseButton_;
  Booster booster_{*this};
  Cashier cashier_{*this};
  Stations stations_{*this};
  ToolTable tools_{*this};
  ToolStorage storage_{*this};
  CommonPlayAreaTopPanel* playAreaTopPanel_ = addTopPanel();
  Character* doctor_;
  DoctorQueue doctorQueue_{*doctor_};
  Patients patients_{*this};
  Treatments treatments_{*this};
  Lesson lesson_{*this};
  Referee referee_{*this};
};

}  // namespace wardrun
