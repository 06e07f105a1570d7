/*
 * Checks the achievements list from its data to its rewards: progress, stars, claims, banners and
 * the way it shares the screen with the settings and the shop. Progress is made by raising the
 * global counters, mostly before the map or the list is opened. Most tests then work on the row
 * for 50 patients, which stands at the top once the list has glided there. Relaunches show what
 * was really stored.
 */
#include "menus/rewards/Achievements.h"

#include <algorithm>

#include "frame/HospitalData.h"
#include "frame/HospitalIds.h"
#include "frame/Translation.h"
#include "menus/settings/SettingsPopup.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class Achievements : public MenuTest {
 protected:
  // Adds to a count that lasts through the test, so later calls go on from the earlier ones.
  static void serve(int patients) {
    for (int served = 0; served < patients; ++served) GH.incGlobalCompletePatientCount();
  }
  // Also waits for the list to glide to its top.
  void openList(std::string_view button = "AchivementBtn.png") {
    tapAndSettle(button);
    wait(0.5);
    ASSERT_NE(shownText("Serve 50 patients"), nullptr);
  }
  static bool isMarked() { return shownPicture("EscalationMark.png"); }
};

TEST_F(Achievements, RowsCountFromTheEndAndEveryTextIsTranslated) {
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    Running_View = hospital;
    const std::vector<Achievement> rows = getAchievmentData();
    ASSERT_EQ(rows.size(), hospital == kSurgery ? 23u : 22u);
    EXPECT_EQ(rows.back().title, "Serve 50 patients");
    for (const Achievement& row : rows) {
      EXPECT_FALSE(row.isComplete()) << row.title;
      // Called only for its side effect: a text without a translation is noted, and
      // takeMissingTranslations() hands over what was noted.
      MultiLanguage(row.title);
      MultiLanguage(row.banner);
    }
    EXPECT_TRUE(takeMissingTranslations().empty());
  }
}

TEST_F(Achievements, FeverChecksCountUpToTheTarget) {
  // One more than the target, to show that the progress stops at 100.
  for (int done = 0; done < 101; ++done) GH.incGlobalCompleteActivityCount(general::kFeverCheck);
  EXPECT_EQ(getAchievmentData()[6].progress, 100);
}

TEST_F(Achievements, StarsFillAtHalfSeventyPerCentAndTheTarget) {
  openMap();
  // Half of 50 is 25 and seventy per cent is 35; 24 and 34 lie just below these marks. The figures
  // have to rise, since serve can only add.
  for (const auto& [served, stars] : {std::pair{24, 0u}, {25, 1u}, {34, 1u}, {35, 2u}, {50, 3u}}) {
    serve(served - GH.getGlobalCompletePatientCount());
    openList();
    EXPECT_NE(shownText(std::to_string(served) + "/50"), nullptr);
    // Other rows may show filled stars too, so only those whose y lies beyond the title's less 100
    // are counted.
    const float rowY = shownText("Serve 50 patients")->screenBox().y;
    const auto inRow = [rowY](Sprite* star) { return star->screenBox().y > rowY - 100; };
    EXPECT_EQ(std::ranges::count_if(shownPictures("AC_StarFill.png"), inRow), stars) << served;
    tapAndSettle("WL_Popup_Close.png");
  }
}

TEST_F(Achievements, AClaimPaysOnceAndClearsTheMarkEvenAfterAClose) {
  serve(50);
  openMap();
  openList();
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_TRUE(isMarked());

  openList();
  // The button is tapped under each of its texts in turn, but only the claim pays: 100 coins and 2
  // diamonds, once.
  tapText("Reward");
  tapText("Claim");
  tapText("Achieved");
  EXPECT_EQ(getCoin(), 600);
  EXPECT_EQ(getDiamond(), 52);
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_FALSE(isMarked());

  relaunch();
  openMap();
  openList();
  tapText("Achieved");
  EXPECT_EQ(getCoin(), 600);
}

TEST_F(Achievements, TheListIsDraggedToItsEndAndADragClaimsNothing) {
  serve(50);
  setLevelReach(30);
  openMap();
  openList();
  const Vec2 claim = shownText("Claim")->screenBox().centre();
  // Starts right on the claim button and moves 30 away, which must count as a drag and not as a
  // tap.
  drag(claim, claim + Vec2{0, 30}, 0.5);
  for (int swipes = 0; swipes < 10; ++swipes) drag({500, 120}, {500, 480}, 0.3);
  wait(1);
  EXPECT_EQ(getCoin(), 500);
  ASSERT_NE(shownText("unlock all the levels"), nullptr);
  tapText("1500");
  // The 500 coins held so far and the reward of 1500; the row for 50 patients is still unclaimed.
  EXPECT_EQ(getCoin(), 2000);
  EXPECT_TRUE(getAchievmentTaken(0));
}

TEST_F(Achievements, BannersComeOnceAndTheHarderOneFirst) {
  // Meets the goals of 50 and 150 at once. Only the harder one's banner comes, and the other waits
  // until 16 is marked as taken.
  serve(150);
  openMap();
  EXPECT_NE(shownText("You Served 150 Patients"), nullptr);
  EXPECT_FALSE(getAchievmentNotificationShown(21));
  relaunch();
  openMap();
  EXPECT_EQ(shownText("Achievement Unlock"), nullptr);
  setAchievmentTaken(16, true);
  wait(1);
  EXPECT_NE(shownText("You Served 50 Patients"), nullptr);
}

TEST_F(Achievements, OverTheSettingsItPaysAndKeepsTapsFromThemOnlyWhileShown) {
  serve(50);
  openCards();
  tapAndSettle("SettingPopup_thumb.png");
  const Vec2 musicSwitch{393, 211};
  openList("Settings_achive.png");
  // The switch lies beneath the list. The same tap does nothing while the list is shown and turns
  // the music off once it is closed.
  tap(musicSwitch);
  EXPECT_TRUE(music);
  tapText("Claim");
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(textOn(counter(Currency::kCoins)), "600");
  EXPECT_EQ(screen().currentSubScreen(), SubScreen::kSettings);
  tap(musicSwitch);
  EXPECT_FALSE(music);
}

TEST_F(Achievements, WithoutATopPanelItPaysIntoTheStore) {
  serve(50);
  waitFor<Mainscreen>();
  // Shows the settings as a scene of their own, without the counters that a claim otherwise pays
  // into.
  goTo(sceneWith<SettingsPopup>(), kNoFade);
  wait(kSettle);
  openList("Settings_achive.png");
  tapText("Claim");
  EXPECT_EQ(getCoin(), 600);
  EXPECT_EQ(getDiamond(), 52);
}

TEST_F(Achievements, TheShopTakesItsPlaceAndLeadsBackToIt) {
  openMap();
  tapPicture("AchivementBtn.png");
  wait(1.6);
  // Tapping the coin counter opens the shop, which hides the list; closing the shop has to bring
  // it back.
  tap(counter(Currency::kCoins));
  wait(kSettle);
  EXPECT_EQ(shownPicture("AC_PopUp.png"), nullptr);
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_NE(shownPicture("AC_PopUp.png"), nullptr);
}

}  // namespace
}  // namespace wardrun
