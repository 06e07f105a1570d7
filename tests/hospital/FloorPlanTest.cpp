/*
 * Checks the floor plans of three hospitals against a running floor: walks, hints, tools, bubbles
 * and the looks of the rooms. The fixture opens a floor for the hospital given as the test's
 * parameter, and the tests read the plan from that floor. summonPatient puts patients of a chosen
 * type at a station, past the level's own list, for the crowded floor and for the cuff. The cuff
 * test takes no parameter and names its own hospitals.
 */
#include <algorithm>

#include "frame/HospitalIds.h"
#include "hospital/floor/Signs.h"
#include "hospital/floor/Taps.h"
#include "looks/Rig.h"
#include "tests/hospital/FloorFixture.h"
#include "tools/play/autoplay/Player.h"

namespace wardrun {
namespace {

constexpr int kPatientTypes = 6;
constexpr int kSpareTag = 9000;

// Every point that a walk may end on.
std::vector<Vec2> walkPoints(const FloorPlan& plan) {
  std::vector<Vec2> points{plan.exit, plan.doctorHome};
  points.insert(points.end(), plan.cashier.spots.begin(), plan.cashier.spots.end());
  for (const ToolPlace& place : plan.tools.places) {
    if (kScreenBox.contains(place.position)) points.push_back(place.doctor);
  }
  for (const StationGroup& group : plan.stations) {
    for (int index = 0; index < std::ssize(group.spots); ++index) {
      points.push_back(group.spots[index].walk);
      for (const Treatment& treatment : plan.treatments) {
        // The kind is tested in the loop's condition, so a treatment given at another kind of
        // station makes no pass at all.
        for (int type = 1; treatment.stationKind == group.kind && type <= kPatientTypes; ++type) {
          const Vec2 offset =
              plan.doctorOffset ? plan.doctorOffset(treatment.activity, index, type) : Vec2{};
          points.push_back(group.spots[index].doctor + offset);
        }
      }
    }
  }
  return points;
}

// A patient of the given type, sent to the station with its first activity there.
Character& summonPatient(Floor& floor, Station& station, int type, int tag, int activity) {
  // Shares no ownership: the pointer has an empty owner, so it neither keeps the graph alive nor
  // deletes it. The floor must outlive the patient.
  const std::shared_ptr<const Graph> graph(std::shared_ptr<void>(), &floor.graph());
  Character* patient =
      floor.add(make<Character>(graph, CharacterType{type}, std::vector{station.kind(), activity})
                    .tagged(tag));
  patient->setLastWalkPOS(station.spot().walk + Vec2{0, -8});
  const auto offset = floor.plan().seatOffset;
  station.summon(*patient, offset ? offset(station.kind(), station.index(), type) : Vec2{});
  return *patient;
}

class FloorPlanTest : public FloorFixture, public testing::WithParamInterface<int> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam works in the
  // constructor.
  FloorPlanTest() { open({.hospital = GetParam(), .patients = {{3}}}); }
  const FloorPlan& plan() { return floor().plan(); }
};

TEST_P(FloorPlanTest, EveryWalkPointIsReachableFromTheEntrance) {
  const Graph& graph = floor().graph();
  WalkTimes walks(graph);
  for (const Vec2 point : walkPoints(plan())) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    ASSERT_TRUE(graph.isWalkable(graph.tileCoordForPosition(point)));
    EXPECT_GT(walks.seconds(point, plan().entrance), 0);
  }
}

TEST_P(FloorPlanTest, EveryHintHoleLiesOnItsTarget) {
  const LessonPlan& lesson = plan().lesson;
  const auto under = [&](const Hole& hole) { return targetAt(floor(), hole.centre).node; };
  EXPECT_EQ(under(lesson.patient), &patient(0));
  EXPECT_EQ(under(lesson.computer), &floor().cashier().computer());
  for (const HintRow& row : lesson.rows) {
    SCOPED_TRACE(row.step);
    // A row with `back` has two holes, one on the tool and then one on the station. Without it the
    // single hole is on the station itself, so value_or falls back to that one.
    EXPECT_EQ(under(row.back.value_or(row.hole)), &station(plan().stationKindFor(row.step)));
    if (row.back) {
      EXPECT_EQ(under(row.hole), &floor().tools().tool(plan().treatment(row.step)->tool));
    }
  }
}

TEST_P(FloorPlanTest, EveryActivityCanBeTaughtAndHasItsToolFromTheLevelThatBringsIt) {
  const auto& activities = plan().data.table().activities;
  for (const ActivityRow& activity : activities) {
    SCOPED_TRACE(activity.id);
    for (const int step : generateFinalActivitySteps(plan().data.table(), {activity.id})) {
      // Exactly one: a step without a row fails, and so does a step with two.
      EXPECT_EQ(std::ranges::count(plan().lesson.rows, step, &HintRow::step), 1);
      EXPECT_EQ(plan().stationKindFor(step), activity.stationKind);
      const Treatment* treatment = plan().treatment(step);
      if (!treatment || treatment->tool == kNoTool) continue;
      // A tool's number is its index in the plan's places, so the two must stay in step. The
      // activity named there brings the tool: one from level 4 serves an activity from level 6,
      // but not one from level 3.
      const int bringer = plan().tools.places[treatment->tool].activity;
      EXPECT_LE(plan().data.getActivityUnlockLevel(bringer), activity.unlockAt);
    }
  }
}

TEST_P(FloorPlanTest, OnAFullFloorEveryBubbleIsInSightAndByItsOwnHead) {
  // Each round moves the types on by one, and odd rounds fill the stations from the other end, so
  // other neighbours meet. Patient number 5 in round 3 gets type (5 + 3) % 6 + 1 = 3.
  for (int round = 0; round < kPatientTypes; ++round) {
    SCOPED_TRACE(round);
    enter({.hospital = GetParam(), .patients = {{3}}, .powerUp = kAutoComplete});
    std::vector<Station*> stations = floor().stations().all();
    std::erase_if(stations, [&](Station* each) { return each->kind() == plan().rooms.kind; });
    if (round % 2 == 1) std::ranges::reverse(stations);

    std::vector<Character*> patients;
    for (Station* station : stations) {
      const int number = static_cast<int>(patients.size());
      const int type = (number + round) % kPatientTypes + 1;
      Character& patient =
          summonPatient(floor(), *station, type, kSpareTag + number, kFirstActivity);
      untilSettled(patient);
      patients.push_back(&patient);
    }

    std::vector<Rect> covers;
    for (const char* name : {"PA_TopPanel_BG.png", "GH_StoragePanel_BG.png", "CommonPuase.png",
                             "BoosterBtn.png", "CommonShopOpenBoard.png"}) {
      covers.push_back(shownPicture(name)->screenBox());
    }
    // All heads go in before the first bubble is judged, so a bubble's picture must keep clear of
    // its own patient's head as well as of the others.
    for (const Character* patient : patients) covers.push_back(patient->headBox());
    for (const Character* patient : patients) {
      SCOPED_TRACE(testing::Message() << patient->position().x << ", " << patient->position().y);
      const Rect bubble = patient->bubbleBox().value();
      // The middle 36 by 36 of the bubble is what must stay uncovered; the rim may be overlapped.
      // A centre at x 400 gives 382 to 418.
      const Rect picture{bubble.centre().x - 18, bubble.centre().y - 18, 36, 36};
      EXPECT_TRUE(kScreenBox.contains({bubble.right(), bubble.top()}));
      EXPECT_LT((bubble.centre() - patient->headBox().centre()).length(), 115);
      for (const Rect& cover : covers) EXPECT_FALSE(cover.intersects(picture));
      // Added after its own check, since it would meet itself otherwise.
      covers.push_back(picture);
    }
  }
}

TEST_P(FloorPlanTest, InAQueueEverybodysPatienceCanBeRead) {
  constexpr int kQueueLength = 4;
  const std::vector<std::vector<int>> patients(kQueueLength, {3});
  open({.hospital = GetParam(), .patients = patients});
  std::vector<Rect> bubbles;
  for (int number = 0; number < kQueueLength; ++number) {
    Character& payer = patient(number);
    untilSettled(payer);
    payer.Inc_CharProgress_By(100);
    // The patient goes to the counter without a treatment, so its chair is emptied by hand. heldBy
    // has to be asked first, while the chair still has its patient.
    floor().stations().heldBy(payer)->emptyChair();
    floor().cashier().summon(payer);
    untilSettled(payer);
  }
  for (const Character* payer : floor().patients().all()) {
    const Rect bubble = payer->bubbleBox().value();
    for (const Rect& other : bubbles) EXPECT_FALSE(other.intersects(bubble));
    bubbles.push_back(bubble);
  }
  // With fewer than two bubbles the loop above would have compared nothing and passed.
  EXPECT_GE(bubbles.size(), 2U);
}

TEST_P(FloorPlanTest, EveryLookOfEveryStationExists) {
  // The levels are written to the hospital's data before the floor is opened, as it is the new
  // floor that has to show them. At level 0 the room is hidden, so the round ends without looking
  // for a door.
  for (int level = 0; level <= kMaxStationLevel; ++level) {
    for (const StationRow& row : plan().data.table().stations) {
      for (int index = 0; index < row.instances; ++index)
        plan().data.setLevel(row.type, index, level);
    }
    const RoomPlan& rooms = plan().rooms;
    open({.hospital = GetParam(), .patients = {{rooms.step}}, .level = level == 0 ? 1 : 30});
    EXPECT_EQ(station(rooms.kind).isVisible(), level > 0);
    if (level == 0) continue;
    seat(0, station(rooms.kind));
    wait(0.5);
    EXPECT_TRUE(shownPicture(numbered(rooms.closedDoor, level)));
  }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, FloorPlanTest, testing::Values(kGeneral, kDentist, kSurgery));

// The sprite under `node` that shows `picture`, or null.
const Sprite* pictureUnder(const Node& node, const std::string& picture) {
  // Goes depth first and returns the first match. `node` itself is not looked at.
  for (const Node* child : node.children()) {
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (sprite && sprite->picture() == picture) return sprite;
    if (const Sprite* found = pictureUnder(*child, picture)) return found;
  }
  return nullptr;
}

// On screen, the upper arm of a patient in that view as it is drawn, from the shoulder to the
// elbow.
Rect upperArmBox(const Character& patient, View view) {
  constexpr float kGirth = 16;  // in the drawings' units
  const ViewRig& rig = *std::ranges::find(rigOf(patient.type()), view, &ViewRig::view);
  const Piece& arm = *rig.find(Slot::kHandLeftUp);
  const Sprite* sprite = pictureUnder(patient, arm.picture);
  const Transform rootToPicture{.tx = -arm.box.x, .ty = -arm.box.y};
  // Read from right to left: from the bone to the rig's root, into the piece's picture, then to
  // the screen. The box runs arm.length along the bone and 8 to either side of it.
  return (sprite->toScreen() * rootToPicture * arm.bone)
      .apply({-kGirth / 2, 0, kGirth, arm.length});
}

class BloodPressureTest : public FloorFixture {};

TEST_F(BloodPressureTest, TheCuffGoesRoundThePatientsArm) {
  struct Station {
    int hospital, kind, activity, count;
    View view;
  };
  constexpr Station kStations[] = {
      {kGeneral, general::kPinkChair, general::kBloodPressure, 3, View::kSittingFront},
      {kSurgery, surgery::kBed, surgery::kBloodPressure, 2, View::kSleeping},
  };
  for (const Station& at : kStations) {
    for (int index = 0; index < at.count; ++index) {
      for (int type = 1; type <= kPatientTypes; ++type) {
        SCOPED_TRACE(testing::Message()
                     << at.hospital << ", station " << index << ", type " << type);
        // The level's own patient only waits; the one under test is summoned. With no tools
        // needed, a tap on the station is enough to start the treatment.
        open({.hospital = at.hospital, .patients = {{kWaitingChair}}, .powerUp = kNoToolsNeeded});
        Character& patient =
            summonPatient(floor(), station(at.kind, index), type, kSpareTag, at.activity);
        untilSettled(patient);
        tapOn(station(at.kind, index));
        const Sprite& cuff = *floor().doctor().pressureCuff();
        until([&] { return cuff.isVisible(); });
        // A node's position is given in its parent's space, so the parent converts it.
        const Vec2 band = cuff.parent()->toScreen(cuff.position());
        const Rect arm = upperArmBox(patient, at.view);
        EXPECT_TRUE(arm.contains(band))
            << band.x << ", " << band.y << " off the arm at " << arm.x << ", " << arm.y << ", "
            << arm.width << " by " << arm.height;
      }
    }
  }
}

}  // namespace
}  // namespace wardrun
