/*
 * Checks the rules and saved figures of the three hospitals GH, DH and LH, which are globals that
 * keep their state in the current store. The fixture gives each test a new store and initialises
 * the hospitals in it. Most tests then call start, which sets the global level and lets a hospital
 * unlock what is due, and read back levels, intros, patience or raw store entries.
 */
#include "frame/HospitalData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Store.h"

namespace wardrun {
namespace {

class HospitalDataTest : public testing::Test {
 protected:
  HospitalDataTest() {
    // The store is a member, so it exists before this body runs and the hospitals have one to work
    // with.
    for (const HospitalData* hospital : {&GH, &DH, &LH}) hospital->Init();
  }
  ~HospitalDataTest() override { resetGlobals(); }

  static void start(const HospitalData& hospital, int level) {
    // AutoUnlock takes no level and goes by this global, so it has to be set first.
    WhichLevel = level;
    hospital.AutoUnlock();
  }

  Store saved;
};

TEST_F(HospitalDataTest, SavesKeepTheirKeys) {
  for (const HospitalData* hospital : {&GH, &DH, &LH}) start(*hospital, 16);
  LH.IncCurrentLevelDoneActivityCount(55);
  DH.incGlobalCompleteActivityCount(59);
  GH.setActivityTarget(57, 6);

  // Uneven as these names are, with doubled underscores and repeated prefixes, players' saves hold
  // them. A changed key would lose what is stored under the old one. The type of each value is
  // compared as well.
  const std::pair<const char*, Store::Value> entries[] = {
      {"GH_BedLevelOf_1", 1},
      {"Intro_GH_BedLevelOf__1", 1},
      {"GH_isStorageUnlock_4", true},
      {"GH_isStorageUnlock_5", false},
      {"GHACTIVITY_9_Coin", 8},
      {"GHACTIVITY_66_Coin", 7},
      {"GHACTIVITY_61_Patience", 16.0f},
      {"GHActivityTargetName", 57},
      {"GHActivityTargetCount", 6},
      {"DHACTIVITY_59_UnlockAt", 27},
      {"DH_Intro_DH_ToolLevelOf__63", 1},
      {"DHToolLevelOf_61", 0},
      {"DHTotalCompleteActivityCount_59", 1},
      {"LHToolLevelOf_66", 1},
      {"LH_Intro_LH_StorageLevel__3", 1},
      {"LH_CurrentLevelDoneActivityCount_55", 1},
      {"PowerUnlockLevelOfShop_2_2", 10},
  };
  for (const auto& [key, value] : entries) EXPECT_EQ(saved.find(key), value) << key;
  for (const char* key :
       {"LHACTIVITY_66_Patience", "GHToolLevelOf_66", "PowerUnlockLevelOfShop_3_0"}) {
    EXPECT_EQ(saved.find(key), std::nullopt) << key;
  }
}

TEST_F(HospitalDataTest, OnlyTheGeneralHospitalKeepsQuietAboutItsFirstItems) {
  for (const HospitalData* hospital : {&GH, &DH, &LH}) {
    const HospitalTable& table = hospital->table();
    SCOPED_TRACE(table.prefix);
    // Before any level has started, the first storage is open in GH and still locked in the other
    // two.
    EXPECT_EQ(hospital->getIsStorageUnlock(1), hospital == &GH);

    start(*hospital, 1);
    const int intro = hospital == &GH ? kNothingToAnnounce : kNewlyUnlocked;
    EXPECT_EQ(hospital->getItemIntro(hospital->stationType(kWaitingChair), 0), intro);
    EXPECT_EQ(hospital->getItemIntro(table.storageType, 1), intro);
    EXPECT_EQ(hospital->getItemIntro(table.toolType, kFirstActivity), intro);
    EXPECT_EQ(hospital->getToolLevel(kFirstActivity), 1);
    EXPECT_TRUE(hospital->getIsStorageUnlock(1));
    EXPECT_FALSE(hospital->getIsStorageUnlock(2));
  }
}

TEST_F(HospitalDataTest, ALateChairJoinsAtItsTypesLevelAndReplaysTakeNothingBack) {
  using general::kPinkChairType;
  // Patience is infinite as long as no station for the activity is open.
  EXPECT_TRUE(std::isinf(GH.getActivityPatience(general::kInjection)));
  start(GH, 5);
  EXPECT_EQ(GH.getLevel(kPinkChairType, 1), 0);

  GH.setLevel(kPinkChairType, 0, 2);
  start(GH, 6);
  // The second chair opens at level 6 and takes level 2 from the first, not level 1.
  EXPECT_EQ(GH.getLevel(kPinkChairType, 1), 2);
  EXPECT_EQ(GH.getItemIntro(kPinkChairType, 1), kNewlyUnlocked);

  GH.setItemIntro(GH.table().storageType, 2, kAnnounced);
  GH.setLevel(kPinkChairType, 0, 3);
  start(GH, 6);
  start(GH, 1);
  // The first chair is at 3 by now, but the second had joined already, so replaying level 6 or
  // level 1 neither raises nor lowers it.
  EXPECT_EQ(GH.getLevel(kPinkChairType, 1), 2);
  EXPECT_EQ(GH.getItemIntro(GH.table().storageType, 2), kAnnounced);
  // The 4 / 3 is the time of a pink chair at level 3, which the first chair has reached.
  EXPECT_FLOAT_EQ(GH.getActivityPatience(general::kInjection), 10 + 4.0f / 3);
}

TEST_F(HospitalDataTest, NoActivityOpensBeforeItsStationAndEveryAchievementCanBeReached) {
  struct Maxima {
    const HospitalData& hospital;
    int chairs, beds, chairTypes;
  };
  for (const auto& [hospital, chairs, beds, chairTypes] :
       {Maxima{GH, 8, 3, 3}, Maxima{DH, 12, 0, 5}, Maxima{LH, 9, 2, 4}}) {
    SCOPED_TRACE(hospital.table().prefix);
    for (int level = 1; level <= kLevelCount; ++level) {
      start(hospital, level);
      for (const ActivityRow& activity : hospital.table().activities) {
        if (hospital.getToolLevel(activity.id) == 0) continue;
        // An infinite patience here would mean that the activity is open while no station can
        // serve it.
        EXPECT_TRUE(std::isfinite(hospital.getActivityPatience(activity.id))) << activity.id;
      }
    }
    // By now all levels have been started in order, so these are the highest counts a player can
    // reach, and an achievement that asks for more could not be earned.
    EXPECT_EQ(hospital.getGlobalUnlockChairCount(), chairs);
    EXPECT_EQ(hospital.getGlobalUnlockBedCount(), beds);
    EXPECT_EQ(hospital.getGlobalFullyUpgradeChairCount(), 0);
    for (const StationRow& station : hospital.table().stations)
      hospital.setLevel(station.type, 0, 3);
    // Only the first station of each type was raised, so this counts chair types and not single
    // chairs: 3 for GH, which has 8 chairs.
    EXPECT_EQ(hospital.getGlobalFullyUpgradeChairCount(), chairTypes);
  }
}

TEST_F(HospitalDataTest, PatientsArriveFasterEveryFiveLevels) {
  // The pairs stand on both sides of each step: level 4 still has 10 and level 5 has 8.
  const std::pair<int, float> intervals[] = {{4, 10}, {5, 8},  {9, 8},  {10, 7},
                                             {14, 7}, {15, 6}, {19, 6}, {20, 4}};
  for (const auto& [level, seconds] : intervals) {
    WhichLevel = level;
    EXPECT_EQ(GH.getCustomerEntryInterval(), seconds) << level;
  }
}

TEST_F(HospitalDataTest, AnAbsurdStationLevelStillGivesAPlayableStation) {
  saved.setInt("GH_BedLevelOf_0", -7);
  saved.setInt("GH_PinkChairLevelOf_0", 1'000'000);
  start(GH, 6);
  // A level below the range counts as the lowest and gives 4; one above it counts as the highest
  // and gives 4 / 3. The second pink chair joins at the limited level too, not at a million.
  EXPECT_EQ(GH.getChairActivityTime(general::kBedType), 4);
  EXPECT_FLOAT_EQ(GH.getChairActivityTime(general::kPinkChairType), 4.0f / 3);
  EXPECT_EQ(GH.getLevel(general::kPinkChairType, 1), kMaxStationLevel);
}

TEST_F(HospitalDataTest, AbsurdActivityFiguresGiveWayToTheTable) {
  // Taken as saved, activity 51 would open a level late and 55 before it has a bed. At level 1 the
  // table's own levels must win.
  saved.setInt("LHACTIVITY_51_UnlockAt", 2);
  saved.setInt("LHACTIVITY_55_UnlockAt", 1);
  saved.setInt("LHACTIVITY_51_Coin", -5);
  saved.setFloat("LHACTIVITY_66_Patience", -1e30F);
  start(LH, 1);
  EXPECT_EQ(LH.getToolLevel(surgery::kBandAid), 1);
  EXPECT_EQ(LH.getToolLevel(surgery::kKneeSurgery), 0) << "it has no bed yet";
  EXPECT_EQ(LH.getActivityCoin(surgery::kBandAid), 5);
  // A saved patience far below zero gives 0, not a negative time.
  EXPECT_EQ(LH.getActivityPatience(surgery::kGlucoseCheck), 0);
}

}  // namespace
}  // namespace wardrun
