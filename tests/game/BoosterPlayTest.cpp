// Where a level allows no lost patient, the automatic player keeps the booster for the patient
// whom the doctor cannot reach in time. Used on the first crowd, it was spent long before that.
#include "frame/Progress.h"
#include "hospital/LevelSetup.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

// Draws of the general hospital's level 29 on which somebody ran out of patience.
class BoosterKept : public GameTest, public testing::WithParamInterface<std::uint64_t> {
 protected:
  BoosterKept() : GameTest(GetParam()) {}
};

TEST_P(BoosterKept, LosesNobodyOnALevelThatAllowsNoLoss) {
  openLevelIntro(*this, kGeneral, 29, kAutoComplete);
  ASSERT_EQ(LevelGoalSelected, kGoalLoseNoPatient);
  const std::optional<LevelOutcome> outcome = autoplay(*this);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->won);
  EXPECT_EQ(outcome->served, outcome->patients);
}

INSTANTIATE_TEST_SUITE_P(Draws, BoosterKept, testing::Values(17, 29, 35));

}  // namespace
}  // namespace wardrun
