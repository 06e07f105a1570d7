/*
 * Drives the panel at the top of a level: its clock, coins, stars and patient count. The tests
 * call its methods as a level would and read the texts on screen or the getCurLevel_ values. Coins
 * are counted only after a delay, so the tests wait before reading, and the coin and star tests
 * call stopTimer before they read the level's figures.
 */
#include <gmock/gmock.h>

#include "frame/HospitalData.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/Stars.h"
#include "tests/hospital/EmptyFloorTest.h"

namespace wardrun {
namespace {

using testing::ElementsAre;

class LevelTopPanel : public EmptyFloorTest {
 protected:
  LevelTopPanel() {
    panel_->setCoinTarget(100);
    panel_->setCustomerTarget(2);
  }

  // Coins add up over the calls of one test. The wait lets them count before stopTimer and the
  // reading.
  int starsAfter(int coins) {
    panel_->IncreaseCoinProgress(coins);
    wait(0.5);
    panel_->stopTimer();
    return getCurLevel_GetStar();
  }

  // This initializer runs before the constructor's body, which already uses the panel.
  CommonPlayAreaTopPanel* panel_ = floor_->add(make<CommonPlayAreaTopPanel>());
};

TEST_F(LevelTopPanel, CountsDownOnceASecondAndTellsTheFloorOnce) {
  panel_->setTimer(1, 1);
  wait(3);
  // The three seconds before this must not count, and the second call must not double the pace:
  // 2.5 seconds after it, 1:01 has dropped by two ticks to 00:59.
  panel_->ActivateTopPanel();
  panel_->ActivateTopPanel();
  wait(2.5);
  EXPECT_TRUE(shownText("00:") && shownText("59"));
  wait(59);
  EXPECT_EQ(floor_->timeOvers, 0);
  wait(5);
  EXPECT_EQ(floor_->timeOvers, 1);
  EXPECT_EQ(getCurLevel_RemainingTimeSec(), -1);
  EXPECT_NE(shownText("00"), nullptr);
}

TEST_F(LevelTopPanel, FiguresStayOnTheirPlates) {
  panel_->setCustomerTarget(47);
  panel_->setTimer(48, 58);
  wait(0.1);
  const auto figure = [](std::string_view first, std::string_view second) {
    return shownText(first)->screenBox().joined(shownText(second)->screenBox());
  };
  const auto inside = [](const Rect& box, std::string_view plate) {
    const Rect around = shownPicture(plate)->screenBox();
    return box.x > around.x && box.right() < around.right();
  };
  EXPECT_TRUE(inside(figure("00/", "47"), "PA_TopPanel_CustomerBGPanel.png"));
  EXPECT_TRUE(inside(figure("48:", "58"), "PA_TopPanel_TimerBG.png"));
}

TEST_F(LevelTopPanel, CoinsCountWhenTheyLandAndOnlyAContentPatientsTipIsDoubled) {
  setPowerUpGoingToUse(kDoubleTips);
  // The patients differ only in 50 against 20. The first one's tip of 3 doubles to 6, giving 16
  // coins; the second stays at 13 and adds nothing to the tips.
  panel_->AddCoinToPanel(10, kWindowCentre, 50, 3);
  panel_->AddCoinToPanel(10, kWindowCentre, 20, 3);
  panel_->AddAppriciationCoin(2, kWindowCentre, CommonPlayAreaTopPanel::kCombo);
  wait(1.1);
  EXPECT_TRUE(shownText("+6 Tips") && shownText("Combo! +2"));
  EXPECT_EQ(shownText("+3 Tips"), nullptr);
  // The labels are up, but the coins are still in flight.
  EXPECT_EQ(panel_->coinCount(), 0);

  wait(1);
  panel_->stopTimer();
  EXPECT_EQ(getCurLevel_GetCoin(), 16 + 13 + 2);
  EXPECT_EQ(getCurLevel_GetTips(), 6);
}

TEST_F(LevelTopPanel, StarsFillAtTheirMarksAndStayFilled) {
  // Taking a coin from an empty panel must leave 0, or the next 49 and 1 would not reach the first
  // mark at 50.
  panel_->DecreseCoinInpanel(1);
  EXPECT_EQ(starsAfter(49), 0);
  EXPECT_EQ(starsAfter(1), 1);
  EXPECT_EQ(starsAfter(70), 3);
  // Of the 120 coins, the first two stars pay 40 and 20, and the third takes the remaining 60.
  EXPECT_EQ(getCurLevel_GetPerStarCoin(3), 60);
  // Leaves 40, below the first mark, yet the stars stay.
  panel_->DecreseCoinInpanel(80);
  EXPECT_EQ(starsAfter(1), 3);
}

TEST_F(LevelTopPanel, ServesNoMoreThanItsTarget) {
  panel_->IncreaseCustomerCount();
  EXPECT_FALSE(panel_->checkIsAllCustomerServed());
  panel_->IncreaseCustomerCount();
  panel_->IncreaseCustomerCount();
  EXPECT_TRUE(panel_->checkIsAllCustomerServed());
  EXPECT_NE(shownText("02/"), nullptr);
  EXPECT_EQ(GH.getGlobalCompletePatientCount(), 2);
}

TEST(StarCoins, ThreeStarsPayAllThatTheLevelBrought) {
  EXPECT_THAT(starCoins(2, 80, 100), ElementsAre(40, 20, 0));
  EXPECT_THAT(starCoins(3, 30, 26), ElementsAre(10, 5, 15));
}

}  // namespace
}  // namespace wardrun
