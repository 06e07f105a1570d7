// A new player, who buys no upgrade and uses no power-up, wins every level by taps on its first
// try, from one fresh save and in the order in which the levels open.
#include <fmt/core.h>

#include <cstdio>

#include "frame/HospitalData.h"
#include "hospital/LevelSetup.h"
#include "menus/HospitalOffer.h"
#include "tests/support/GameTest.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

// One draw of the whole campaign. Most others are won too, as docs/testing.md says.
constexpr std::uint64_t kSeed = 1;

class CampaignTest : public GameTest {
 protected:
  CampaignTest() : GameTest(kSeed) {}

  // Plays each level of the hospital once, and prints how that went, a line a level.
  void playHospital(int hospital) {
    ASSERT_TRUE(kHospitalOffers[hospital - 1].isOpen()) << starTotal() << " stars";
    for (int level = 1; level <= kLevelCount; ++level) {
      openLevelIntro(*this, hospital, level);
      ASSERT_EQ(getLevelReach(), level - 1) << "hospital " << hospital << " level " << level;
      const std::optional<LevelOutcome> outcome = autoplay(*this);
      ASSERT_TRUE(outcome) << "hospital " << hospital << " level " << level << " does not end";
      fmt::print("hospital {} level {:2}: {}, {} of {} stars, {} of {} served, {:.0f} s\n",
                 hospital, level, outcome->won ? "won" : "LOST", outcome->stars, kMaxStars,
                 outcome->served, outcome->patients, outcome->seconds);
      std::fflush(stdout);
      ASSERT_TRUE(outcome->won) << "hospital " << hospital << " level " << level;
      ASSERT_EQ(getLevelReach(), level);
    }
    for (const ActivityRow& activity : currentHospital().table().activities) {
      EXPECT_TRUE(isHintDone(activity.id)) << "hospital " << hospital << ": " << activity.id;
    }
  }
};

TEST_F(CampaignTest, EveryLevelIsWonOnItsFirstTry) {
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    playHospital(hospital);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace wardrun
