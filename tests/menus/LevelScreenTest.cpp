/*
 * Checks the level map: which page it opens on, how new stars, surprises and challenge marks
 * appear, and which taps count while it slides in or is being left. Tests change progress through
 * globals and the store, then build the scene anew with rebuildMap so that the map shows the
 * change. Leaderboard calls are read from the debug log. The last tests tell by the energy balance
 * whether a level was paid for.
 */
#include "frame/DailyCounters.h"
#include "menus/LevelThumb.h"
#include "menus/PowerUp.h"
#include "tests/menus/MenuTest.h"
#include "tests/support/LogCapture.h"
#include "tools/play/LevelCommand.h"

namespace wardrun {
namespace {

class LevelMap : public MenuTest {
 protected:
  // Thumbs of other pages also exist as nodes, so being shown isn't enough and the box must meet
  // the screen. Zero means that no level is in view, which tests use as the sign that the map is
  // away.
  static int firstLevelInView() {
    for (const LevelThumb* thumb : allShown<LevelThumb>()) {
      if (thumb->screenBox().intersects(kScreenBox)) return thumb->level();
    }
    return 0;
  }
  // Waits until the side buttons have settled and take taps.
  void rebuildMap() {
    goTo(SceneId::kLevelMap, kNoFade);
    wait(2.3);
  }
};

TEST_F(LevelMap, OpensOnThePageOfTheNextLevelAndPagesWithinBounds) {
  for (Running_View = kGeneral; Running_View <= kSurgery; ++Running_View) {
    // The next level is reach + 1: reach 9 leads to level 10, still on the page that starts at 1,
    // while reach 10 leads to 11 and so to the second page. Reach 30 has no page after it and
    // stays on the one from 21.
    for (const auto& [reach, first] : {std::pair{9, 1}, {10, 11}, {20, 21}, {30, 21}}) {
      setLevelReach(reach);
      rebuildMap();
      EXPECT_EQ(firstLevelInView(), first) << reach;
    }
  }
  // The loop ends with Running_View one past the last hospital, so it must be put back before the
  // map is used again.
  Running_View = kSurgery;
  tapAndSettle("LevelNext.png");
  EXPECT_EQ(firstLevelInView(), 21);
  // Two quick taps turn one page only, giving 21, 11, 1. The repeated 1 checks that paging stops
  // at the first page.
  for (const int first : {11, 1, 1}) {
    tapPicture("LevelPrev.png");
    tapAndSettle("LevelPrev.png");
    EXPECT_EQ(firstLevelInView(), first);
  }
}

TEST_F(LevelMap, NewStarsFlyInOnceAndOpenOnlyTheNextLevel) {
  LevelUp(2);
  rebuildMap();
  EXPECT_TRUE(shownPictures("LevelThumbStar.png").empty());
  // The stars are absent 2.3 s after the scene starts and present at 3 s. On the next build they
  // are already there after 2.3 s, so they did not fly in again.
  wait(0.7);
  EXPECT_EQ(shownPictures("LevelThumbStar.png").size(), 2u);
  EXPECT_EQ(shownPicture("LevelThumbDiamond.png"), nullptr);

  rebuildMap();
  EXPECT_EQ(shownPictures("LevelThumbStar.png").size(), 2u);
  EXPECT_NE(shownPicture("LevelThumbDiamond.png"), nullptr);
  // Level 3 is still locked, and its tap must open nothing before level 2 is tried.
  tapText("03");
  wait(1);
  EXPECT_EQ(shown<PowerUp>(), nullptr);
  tapText("02");
  wait(1);
  EXPECT_NE(shown<PowerUp>(), nullptr);
  EXPECT_EQ(WhichLevel, 2);
}

TEST_F(LevelMap, ASurpriseIsGivenOnReachingItsBox) {
  rebuildMap();
  EXPECT_EQ(shownPictures("LevelScreenSupriseBox.png").size(), 2u);
  setLevelReach(2);
  rebuildMap();
  EXPECT_TRUE(isLevelSurpriseGiven(2));
  EXPECT_EQ(shownPictures("LevelScreenSupriseBox.png").size(), 1u);
}

TEST_F(LevelMap, MarksAChallengeThatIsMetUntilItIsClaimed) {
  store().setInt("DailyChallenge_1_2", kQuickServices);
  // The goal is crossed by the last step, from 14 to 15, so the mark must depend on the full count
  // and not on mere progress.
  incAchievment(kQuickServices, 14);
  rebuildMap();
  EXPECT_EQ(shownPicture("EscalationMark.png"), nullptr);
  incAchievment(kQuickServices, 1);
  rebuildMap();
  EXPECT_NE(shownPicture("EscalationMark.png"), nullptr);
  for (int slot = 0; slot < kChallengeSlots; ++slot) claimChallenge(slot);
  rebuildMap();
  EXPECT_EQ(shownPicture("EscalationMark.png"), nullptr);
}

TEST_F(LevelMap, TheLeaderboardSignsInFirstAndThenGetsTheHospitalsReach) {
  Running_View = kDentist;
  setLevelReach(7);
  rebuildMap();
  // Each call has its own LogCapture, which keeps the lines of the signed-out tap out of the
  // signed-in result.
  const auto logOfATap = [this] {
    const LogCapture log;
    tapAndSettle("LeaderBoard_thumb.png");
    std::string lines;
    for (const std::string& line : log.debugLines) lines += line;
    return lines;
  };
  const std::string signedOut = logOfATap();
  EXPECT_NE(signedOut.find("signin"), std::string::npos);
  EXPECT_EQ(signedOut.find("submitScore"), std::string::npos);
  // Set by hand in place of the host's answer. The score expected below is the reach of 7 set
  // above.
  isSignIn = true;
  const std::string signedIn = logOfATap();
  EXPECT_NE(signedIn.find("submitScore(wardrun.dentist, 7)"), std::string::npos);
  EXPECT_NE(signedIn.find("showLeaderboard(wardrun.dentist)"), std::string::npos);
}

TEST_F(LevelMap, APopupOpenedDuringTheSlideInKeepsTheMapAway) {
  for (const SceneId scene : {SceneId::kLevelMap, SceneId::kHospitalSelection}) {
    // Before the slide has begun, and in the middle of it.
    for (const double moment : {0.1, 0.7}) {
      goTo(scene, kNoFade);
      wait(moment);
      tap(counter(Currency::kCoins));
      wait(0.2);
      // Polled for two seconds, so even a brief appearance of the map, the cards or a side button
      // fails the test, not just a wrong final state.
      const auto wentWrong = [] {
        return screen().currentSubScreen() != SubScreen::kShop || firstLevelInView() != 0 ||
               shownPicture("HS_Shop_Enable_0.png") || shownPicture("SettingPopup_thumb.png");
      };
      EXPECT_FALSE(waitUntil(wentWrong, 2)) << moment;
    }
  }
}

TEST_F(LevelMap, RetrySkipsTheMapAndTheShopLeadsBackToThePowerUps) {
  isReplayLevel = true;
  rebuildMap();
  ASSERT_NE(shown<PowerUp>(), nullptr);
  EXPECT_EQ(firstLevelInView(), 0);
  back();
  EXPECT_FALSE(director().isChangingScene());

  tap(counter(Currency::kEnergy));
  wait(0.2);
  EXPECT_EQ(shown<PowerUp>(), nullptr);
  // Leaves the shop by calling EnterPreviousScreen directly, which must bring back the power-ups
  // whose back button is tapped next.
  screen().childByTag(5050)->removeFromParent();
  screen().EnterPreviousScreen();
  wait(2);
  tapAndSettle("CommonPrev.png");
  EXPECT_EQ(shown<PowerUp>(), nullptr);
  // The map that the retry skipped is built now: level 1 is in view where the result was 0 before.
  EXPECT_EQ(firstLevelInView(), 1);
}

TEST_F(LevelMap, AfterHomeNeitherTheBackKeyNorAnOpenPopupActs) {
  openMap();
  tapPicture("CommonHome.png");
  back();
  EXPECT_FALSE(director().isChangingScene());

  openLevelIntro(*this, kGeneral, 1);
  tapPicture("CommonHome.png");
  // A start that got through would cost energy; the balance of 100 below shows that none was
  // taken, against 90 in the next test.
  tapText("PLAY");
  wait(kSettle);
  EXPECT_NE(shown<HospitalSelectionScreen>(), nullptr);
  EXPECT_EQ(getTools(), 100);
}

TEST_F(LevelMap, NothingCancelsALevelThatIsPaidFor) {
  openLevelIntro(*this, kGeneral, 1);
  // The shop is asked for just before the start, and the start must still win.
  tap(counter(Currency::kCoins));
  tapText("PLAY");
  // Spreads the attempts over one second, so they meet different moments of the level's start.
  for (int tries = 0; tries < 5; ++tries) {
    tapPicture("CommonHome.png");
    tap(counter(Currency::kDiamonds));
    back();
    wait(0.2);
  }
  EXPECT_NE(shown<WelcomeScreen>(), nullptr);
  wait(kSettle);
  EXPECT_EQ(shown<MenuScreen>(), nullptr);
  EXPECT_EQ(getTools(), 90);
}

}  // namespace
}  // namespace wardrun
