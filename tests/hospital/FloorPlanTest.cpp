#include <algorithm>

#include "hospital/floor/Signs.h"
#include "hospital/floor/Taps.h"
#include "tests/hospital/FloorFixture.h"
#include "tools/play/autoplay/Player.h"

namespace wardrun {
namespace {

constexpr int kPatientTypes = 6;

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

class FloorPlanTest : public FloorFixture, public testing::WithParamInterface<int> {
 protected:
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
      EXPECT_EQ(std::ranges::count(plan().lesson.rows, step, &HintRow::step), 1);
      EXPECT_EQ(plan().stationKindFor(step), activity.stationKind);
      const Treatment* treatment = plan().treatment(step);
      if (!treatment || treatment->tool == kNoTool) continue;
      const int bringer = plan().tools.places[treatment->tool].activity;
      EXPECT_LE(plan().data.getActivityUnlockLevel(bringer), activity.unlockAt);
    }
  }
}

TEST_P(FloorPlanTest, NothingCoversTheMiddleOfABubbleAtAnyStation) {
  const FloorPlan& floorPlan = plan();
  for (const Treatment& treatment : floorPlan.treatments) {
    const int kind = treatment.stationKind;
    for (int index = 0; floor().stations().find(kind, index); ++index) {
      SCOPED_TRACE(testing::Message() << kind << ' ' << index);
      open({.hospital = GetParam(),
            .patients = {{kind, treatment.activity}},
            .powerUp = kAutoComplete});
      seat(0, station(kind, index));
      const Sprite* front = shownPicture("PA_ThinkingPopupTop.png");
      const Sprite* bubble = front ? front : shownPicture("PA_ThinkingPopupTopSide.png");
      const Vec2 middle = bubble->screenBox().centre();
      const Rect picture{middle.x - 18, middle.y - 18, 36, 36};
      EXPECT_TRUE(kScreenBox.contains({picture.right(), picture.top()}));
      for (const char* cover : {"PA_TopPanel_BG.png", "GH_StoragePanel_BG.png", "CommonPuase.png",
                                "BoosterBtn.png", "CommonShopOpenBoard.png"}) {
        const Sprite* shownCover = shownPicture(cover);
        EXPECT_FALSE(shownCover && shownCover->screenBox().intersects(picture)) << cover;
      }
    }
  }
}

TEST_P(FloorPlanTest, EveryLookOfEveryStationExists) {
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

}  // namespace
}  // namespace wardrun
