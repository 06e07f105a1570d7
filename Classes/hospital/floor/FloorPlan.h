// Everything that sets one hospital's floor apart from another's: where things stand, what is done
// at which station, and a few habits. A floor is built and run from its plan alone.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "character/CharacterIds.h"
#include "engine/Geometry.h"
#include "frame/HospitalData.h"
#include "minigames/MiniGameId.h"

namespace wardrun {

class Node;
class Station;

// The anchor of whatever stands on its position.
inline constexpr Vec2 kFoot{0.5, 0};
inline constexpr Vec2 kMiddle{0.5, 0.5};

// Shown over whatever the doctor has been sent to.
inline constexpr std::string_view kTickPicture = "PA_CommonRightMark.png";

struct Placement {
  Vec2 position;
  int z = 0;
};

struct Decor {
  std::string_view picture;
  Vec2 position;
  int z = 0;
  Vec2 anchor = kMiddle;
  float scale = 1;
};

// The round hole through which a lesson shows what to tap.
struct Hole {
  Vec2 centre;
  Vec2 scale;
};

struct StationSpot {
  Vec2 position;
  int z;
  Vec2 walk;    // where a patient's path ends
  Vec2 seat;    // and where it is then placed
  Vec2 doctor;  // where the doctor works
  bool mirrored = false;
};

// The stations of one kind.
struct StationGroup {
  // The draw order of the station itself.
  static constexpr int kOwnZ = -1;

  int kind;
  std::string_view picture;  // the braces take the number of its look
  // What marks a locked station's place, by the offset from it and the draw order.
  Placement emptySpace;
  int tickZ;
  std::span<const StationSpot> spots;
  // Adds the shadows and the like that belong to one station.
  void (*furnish)(Node& floor, Station& station) = nullptr;
};

// Equipment that keeps a station's record and tick, though nobody is ever sent to it.
struct MachinePlan {
  Decor picture;
  int kind;
  Vec2 tickOffset;
};

// The rooms, in which a patient is treated without the doctor.
struct RoomPlan {
  enum Style {
    kCabin,  // has a door in it, and stays taken until the patient is sent on
    kDoor,   // is only a door, and is free as soon as the patient is out
  };

  Style style;
  int kind;
  int step;      // how the visit stands in a patient's steps
  int activity;  // and what it counts as
  // The braces take the room's level; those of the backing, its index.
  std::string_view openDoor;
  std::string_view closedDoor;
  std::string_view backing;
  // The seconds before the patient is inside, the dial runs, the patient is out, a lesson goes on.
  double enterDelay;
  double dialDelay;
  double leaveDelay;
  double hintDelay;
  // Whether the door flaps when the booster empties the room.
  bool flaps;
};

// What the doctor does during an activity.
enum class Work {
  kMiniGame,
  kThermometer,
  kIceBag,
  kBloodPressure,
  kQuickMedicine,  // takes a second, whatever the station's level
  kMedicine,
  kInjection,
  kScrub,
  kXray,
  kStandBy,
};

inline constexpr int kNoTool = -1;

struct Treatment {
  int activity;
  int stationKind;
  int tool;  // the index of its tool place
  Work work;
  MiniGameId game{};
};

struct ToolPlace {
  Vec2 position;
  int z;
  int activity;  // whose unlocking brings the tool
  Vec2 doctor;
  std::optional<Angle> doctorTurns;
};

struct ToolPlan {
  // The braces take the number of the place, from 1.
  std::string_view picture;
  std::string_view storedPicture;
  float scale = 1;
  float raysDrop;  // how far below a new tool's middle its rays turn
  double flightSeconds;
  std::span<const ToolPlace> places;
};

struct StoragePlan {
  Placement panel;
  Vec2 firstSlot;
  float toolScale;
  int noToolsZ;  // of the notice over the panel, above the tools that fly in
};

struct CashierPlan {
  int kind;
  Decor computer;
  Decor tick;
  std::span<const Vec2> spots;  // in the order in which they are handed out
};

struct BoardPlan {
  Placement rest;
  float drop;
  double holdSeconds;
};

// A lesson's instruction for one step. An activity with a tool takes a second one, back at the
// station.
struct HintRow {
  int step;
  Hole hole;
  std::string_view text;
  std::optional<Hole> back;
};

struct LessonPlan {
  int z;
  // Whether the overlay goes away between a tap and the next instruction.
  bool hidesBetweenSteps;
  Hole patient;
  Hole computer;
  std::span<const HintRow> rows;
};

struct FloorPlan {
  const HospitalData& data;
  std::string_view name;
  std::string_view map;
  std::string_view background;
  std::span<const Decor> decor;
  Placement clock;
  std::optional<MachinePlan> machine;
  std::optional<Decor> xrayImage;
  Placement pauseButton;
  Placement boosterButton;
  BoardPlan board;
  int topPanelZ;
  int miniGameZ;
  int miniGameTag = -1;

  Vec2 entrance;
  Angle entranceAngle;
  int walkingInKind;
  Vec2 exit;
  int exitKind;
  Vec2 doctorHome;
  // The seconds between arrivals, where they do not follow the level.
  std::optional<double> entryInterval;

  // In the order in which they are built, and their kinds in the order in which they take a tap.
  std::span<const StationGroup> stations;
  std::span<const int> tapOrder;
  std::optional<int> bedKind;
  RoomPlan rooms;
  ToolPlan tools;
  StoragePlan storage;
  CashierPlan cashier;
  std::span<const Treatment> treatments;
  LessonPlan lesson;

  // Patients differ in build, so some are placed, or treated, a little off a station's own points.
  Vec2 (*seatOffset)(int kind, int index, int patientType) = nullptr;
  Vec2 (*doctorOffset)(int activity, int index, int patientType) = nullptr;
  // How the doctor stands to take a blood pressure, and how wide her cuff is for the patient.
  struct Cuff {
    Angle angle;
    float width;
  };
  Cuff (*cuff)(int index, int patientType) = nullptr;

  // Habits, all of them the general hospital's.
  bool takesTapsBeforeOpening = false;
  bool dropsGlowEagerly = false;  // also at the computer's tap, and when a patient gives up
  bool paysComboCoins = false;
  bool needsEveryPatient = false;  // under `kGoalLoseNoPatient`, those who never came count too
  bool translatesNoTool = true;
  double miniGameSettleSeconds = 0;
  double boosterLeadSeconds = 0;

  // Null for a step that the doctor has no part in.
  const Treatment* treatment(int step) const;
  // The kind of station that a step leads to or is done at.
  int stationKindFor(int step) const;
  // The activity that a step is counted as once it is done, if any.
  std::optional<int> countsAs(int step) const;
};

extern const FloorPlan kGeneralPlan;
extern const FloorPlan kDentistPlan;
extern const FloorPlan kSurgeryPlan;

}  // namespace wardrun
