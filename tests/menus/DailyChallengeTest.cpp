/*
 * Sets up three daily challenges in the store, opens their popup from the map and checks that each
 * reward is paid once, whether it is tapped twice, reopened or followed by a relaunch. The
 * countdown to midnight is tested by itself.
 */
#include "menus/rewards/DailyChallenge.h"

#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class DailyChallenges : public MenuTest {
 protected:
  // One short of its target, exactly on it, and past it.
  DailyChallenges() {
    store().setInt("DailyChallenge_1_0", kCashOutCombos);
    store().setInt("DailyChallenge_1_1", kQuickServices);
    store().setInt("DailyChallenge_1_2", kTipsEarned);
    incAchievment(kCashOutCombos, 24);
    incAchievment(kQuickServices, 15);
    incAchievment(kTipsEarned, 60);
    openMap();
    tapAndSettle("DailyChallenge_thumb.png");
  }
};

TEST(ChallengeCountdown, RunsToLocalMidnight) {
  const auto at = [](int hour, int minute, int second) {
    // Only the time of day is filled in. At 10:30:00 there are 13:30:00 left, and midnight itself
    // gives a full 24 hours, not zero.
    return timeUntilMidnight({.tm_sec = second, .tm_min = minute, .tm_hour = hour});
  };
  EXPECT_EQ(at(0, 0, 0), "24:00:00");
  EXPECT_EQ(at(10, 30, 0), "13:30:00");
  EXPECT_EQ(at(23, 59, 59), "00:00:01");
}

TEST_F(DailyChallenges, AMetOnePaysOnceHoweverOftenItIsTappedOrOpened) {
  EXPECT_NE(shownText("24/25"), nullptr);
  // This challenge stands at 24 of 25, so the tap must pay nothing; the 650 below is 500 + 150.
  tapText("80");
  // The place is kept because the text is gone after the claim, and later taps must still hit the
  // same spot.
  const Vec2 plate = shownText("Claim 150")->screenBox().centre();
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(shown<DailyChallenge>(), nullptr);

  tapAndSettle("DailyChallenge_thumb.png");
  tap(plate);
  tap(plate);
  EXPECT_EQ(getCoin(), 650);
  wait(kSettle);
  EXPECT_EQ(textOn(counter(Currency::kCoins)), "650");
  tapAndSettle("WL_Popup_Close.png");
  // The mark stays while the reward of 100 is unclaimed.
  EXPECT_NE(shownPicture("EscalationMark.png"), nullptr);

  tapAndSettle("DailyChallenge_thumb.png");
  EXPECT_EQ(shownText("Claim 150"), nullptr);
  tap(plate);
  tapText("Claim 100");
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(getCoin(), 750);
  EXPECT_EQ(shownPicture("EscalationMark.png"), nullptr);
}

TEST_F(DailyChallenges, AClaimSurvivesQuittingAtOnce) {
  tapText("Claim 150");
  relaunch();
  openMap();
  tapAndSettle("DailyChallenge_thumb.png");
  EXPECT_EQ(shownText("Claim 150"), nullptr);
  EXPECT_EQ(getCoin(), 650);
}

TEST_F(DailyChallenges, TheStoredFlagDecidesAClaim) {
  // Sets the flag while the popup is open and still offers the reward, so the tap has to consult
  // the flag and not the text.
  claimChallenge(1);
  tapText("Claim 150");
  EXPECT_EQ(getCoin(), 500);
}

}  // namespace
}  // namespace wardrun
