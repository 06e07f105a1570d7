// A new player, who buys no upgrade and uses no power-up, can win every level by taps.
#include "frame/HospitalData.h"
#include "hospital/LevelSetup.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

// The last levels are tight enough for an unlucky draw to be lost, and a retry draws anew.
constexpr int kRetriesPerHospital = 3;

class CampaignTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignTest, EveryLevelIsWonFromAFreshSave) {
  int retries = 0;
  for (int level = 1; level <= kLevelCount;) {
    openLevelIntro(*this, GetParam(), level);
    const std::optional<LevelOutcome> outcome = autoplay(*this);
    ASSERT_TRUE(outcome) << "level " << level << " does not end";
    if (outcome->won) {
      EXPECT_EQ(getLevelReach(), level++);
    } else {
      ASSERT_LE(++retries, kRetriesPerHospital)
          << "level " << level << ": " << outcome->stars << " stars, " << outcome->served << " of "
          << outcome->patients << " served";
    }
  }
  for (const ActivityRow& activity : currentHospital().table().activities) {
    EXPECT_TRUE(isHintDone(activity.id)) << activity.id;
  }
}

INSTANTIATE_TEST_SUITE_P(Hospitals, CampaignTest, testing::Values(kGeneral, kDentist, kSurgery));

}  // namespace
}  // namespace wardrun
