/*
 * Puts the win, fail and pause popups on an otherwise empty floor and checks what they show, store
 * and pay. The result tests write a finished level into the setCurLevel_ values and only then add
 * the popup, which is judged by the wallet, the star record and the texts on screen. The pause
 * tests tap their way through the popup and read the floor's resume count, the scene change and
 * the audio volumes.
 */
#include "frame/DailyCounters.h"
#include "frame/HospitalData.h"
#include "hospital/FailPopup.h"
#include "hospital/PauseScreen.h"
#include "hospital/SuccessPopup.h"
#include "tests/hospital/EmptyFloorTest.h"

namespace wardrun {
namespace {

constexpr int kStartingCoins = 500;
constexpr int kStartingDiamonds = 50;

class ResultPopups : public EmptyFloorTest {
 protected:
  // Five patients were due, and the stars pay 40, 20 and 45 coins.
  template <class T>
  void endLevel(int stars, int served = 5) {
    // Each call enters the floor anew, so one test can end several levels in a row while the
    // wallet and the star record carry over from one to the next.
    enterFloor();
    setCurLevel_GetStar(stars);
    // Three stars pay 40 + 20 + 45 = 105, all that was earned. With fewer, the 80 earned differs
    // from the 60 that two stars pay, so a mix-up of the two figures would show.
    setCurLevel_GetCoin(stars == 3 ? 105 : 80);
    setCurLevel_GetCoinTarget(100);
    setCurLevel_GetTips(7);
    setCurLevel_TargetCustomer(5);
    setCurLevel_ServedCustomer(served);
    setCurLevel_RemainingTime(0, -1);
    setCurLevel_GetPerStarCoin(1, 40);
    setCurLevel_GetPerStarCoin(2, 20);
    setCurLevel_GetPerStarCoin(3, 45);
    floor_->add(make<T>());
  }
};

TEST_F(ResultPopups, AWinIsStoredWholeAtOnceAndOnlyTheWalletWaits) {
  endLevel<SuccessPopup>(2);
  EXPECT_EQ(getHowManyStarInPerticularLevelOfShop(0), 2);
  EXPECT_EQ(getCoin(), kStartingCoins + 60);
  EXPECT_EQ(getDiamond(), kStartingDiamonds + 2);
  // The store already holds 560 here, but the wallet on screen still shows the old 500. It must
  // reach 560 within the next two seconds.
  wait(6);
  EXPECT_NE(shownText("500"), nullptr);
  wait(2);
  // 73 is the 80 coins less the 7 tips, and the remaining time of 0 minutes and -1 seconds must
  // read 00:00.
  for (const char* text : {"560", "5/5", "73", "7", "80", "00:00", "Level 1"}) {
    EXPECT_NE(shownText(text), nullptr) << text;
  }
  EXPECT_EQ(shownPictures("SP_StarFill.png").size(), 2u);
  EXPECT_EQ(getCoin(), kStartingCoins + 60);
}

TEST_F(ResultPopups, ALevelPaysEachStarAndCountsAsFlawlessOnlyOnce) {
  // The first win pays 40 + 20, the second only the missing third star's 45, and the last two
  // nothing, which makes 105. Tips are counted on all four wins.
  for (const int stars : {2, 3, 3, 1}) endLevel<SuccessPopup>(stars);
  EXPECT_EQ(getCoin(), kStartingCoins + 105);
  EXPECT_EQ(getDiamond(), kStartingDiamonds + 2);
  EXPECT_EQ(getIsAchievmentCompleted(kLevelsWithoutLoss), 1);
  EXPECT_EQ(getIsAchievmentCompleted(kTipsEarned), 4 * 7);
  EXPECT_EQ(GH.getGlobalLevelWithoutLosingPatientCount(), 1);

  // Four of five patients served breaks the run, so the count falls back to 0 although the level
  // is won with three stars.
  endLevel<SuccessPopup>(3, 4);
  EXPECT_EQ(GH.getGlobalLevelWithoutLosingPatientCount(), 0);
}

TEST_F(ResultPopups, TheVideosCoinsAreStoredWithItsFlagAndOfferedOnce) {
  endLevel<SuccessPopup>(2);
  wait(7);
  tapPicture("SP_VideoBtn.png");
  ASSERT_TRUE(waitUntil([] { return getCurLevel_VideoStatus(1); }, 1));
  // The video adds the level's 80 coins to the 60 from the stars, so the wallet must later read
  // 640.
  EXPECT_EQ(getCoin(), kStartingCoins + 60 + 80);
  wait(2.5);
  EXPECT_NE(shownText("640"), nullptr);
  EXPECT_EQ(shownPicture("SP_VideoBtn.png"), nullptr);

  endLevel<SuccessPopup>(2);
  wait(7);
  EXPECT_EQ(shownPicture("SP_VideoBtn.png"), nullptr);
}

TEST_F(ResultPopups, OnlyTheFirstButtonTappedCounts) {
  isReplayLevel = true;
  endLevel<SuccessPopup>(1);
  wait(7);
  tapPicture("CommonNext.png");
  tapPicture("CommonRetry.png");
  // The two checks together place the leaving between 2.3 and 2.5 seconds after the tap on Next.
  // The tap on Retry must neither hasten it nor set its flag.
  EXPECT_FALSE(leavesFloorWithin(2.3));
  EXPECT_TRUE(leavesFloorWithin(0.2));
  EXPECT_FALSE(isReplayLevel);
  EXPECT_FALSE(store().getBool("isFromRetry"));
}

TEST_F(ResultPopups, ALossShowsItsStarsButKeepsAndPaysNothing) {
  setGoalFailMSG("No luck");
  endLevel<FailPopup>(2);
  wait(3);
  tap({683, 108});
  EXPECT_FALSE(leavesFloorWithin(5));
  EXPECT_NE(shownText("No luck"), nullptr);
  EXPECT_EQ(shownPictures("SP_StarFill.png").size(), 2u);
  EXPECT_EQ(getCoin(), kStartingCoins);
  EXPECT_EQ(getHowManyStarInPerticularLevelOfShop(0), 0);

  tapPicture("CommonRetry.png");
  EXPECT_TRUE(leavesFloorWithin(0.5));
  EXPECT_TRUE(store().getBool("isFromRetry"));
}

class PausePopup : public EmptyFloorTest {
 protected:
  PausePopup() {
    floor_->add(make<PauseScreen>());
    wait(2);
  }

  void tapAndWait(std::string_view text) {
    tapText(text);
    wait(1.1);
  }
};

TEST_F(PausePopup, TakesNoTapAfterResume) {
  tapPicture("PauseBtn_4.png");
  wait(0.7);
  // These taps fall while the popup is still on its way out. A second resume would raise the count
  // to 2, and the switch would turn the effects off.
  tapPicture("PauseBtn_4.png");
  tapPicture("Settings_PanelOn.png");
  wait(0.4);
  EXPECT_EQ(shown<PauseScreen>(), nullptr);
  EXPECT_EQ(floor_->resumes, 1);
  EXPECT_TRUE(effects);
}

TEST_F(PausePopup, AsksBeforeLeavingAndTakesNoTapAfterYes) {
  tapAndWait("Level");
  // With the question open, the resume button must not react; the resume count of 0 further down
  // proves it.
  tapPicture("PauseBtn_4.png");
  tapAndWait("No");
  EXPECT_EQ(shownText("Yes"), nullptr);

  tapAndWait("Level");
  tapAndWait("Yes");
  tapText("Yes");
  tapAndWait("No");
  EXPECT_NE(shownText("Yes"), nullptr);
  EXPECT_EQ(floor_->resumes, 0);
  EXPECT_TRUE(leavesFloorWithin(0.3));
  // Outlasts the change of scene, so that a second one started by the extra taps would be seen.
  wait(1.1);
  EXPECT_FALSE(director().isChangingScene());
}

TEST_F(PausePopup, EachSwitchSetsItsOwnVolume) {
  tap({281, 89});
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_TRUE(shownPicture("Settings_MusicOff.png") && shownText("OFF"));
  wait(0.7);
  tap({281, 89});
  tap({835, 89});
  EXPECT_EQ(audio().musicVolume(), 1);
  EXPECT_EQ(audio().effectsVolume(), 0);
}

}  // namespace
}  // namespace wardrun
