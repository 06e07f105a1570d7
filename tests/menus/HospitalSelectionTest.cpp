/*
 * Walks the hospital choice by taps and checks the two ways a locked hospital opens: enough stars
 * summed over the hospitals, or diamonds paid in an offer popup. The walk itself comes from
 * MenuTest, and balances or stars are set before the cards open. The remaining tests send stray
 * taps and back keys while an offer, a chosen card or the language popup is up. Running_View tells
 * which hospital was really entered.
 */
#include "frame/LanguageSelection.h"
#include "menus/InsufficientGems.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class HospitalChoice : public MenuTest {
 protected:
  static constexpr Vec2 kBoardPrice{677, 149};

  // A failed ASSERT here ends only this helper, so the calling test still runs on and reports
  // follow-up failures.
  void openDentistOffer(int diamonds) {
    setBalance(Currency::kDiamonds, diamonds);
    openCards();
    tapPicture("HS_Shop_Disable_1.png");
    wait(1);
    EXPECT_NE(shownPicture("HS_InstructionPopup.png"), nullptr);
    tap({566, 168});
    wait(1.5);
    ASSERT_NE(shownPicture("HS_TextHolder.png"), nullptr);
  }
};

TEST_F(HospitalChoice, TheStarsOfAllHospitalsTogetherOpenThem) {
  // The totals stand on either side of both thresholds. They are split as 30 and the rest, so 45
  // is 30 + 15: neither hospital has 45 alone, and only the sum can open the card.
  const struct {
    int stars;
    std::size_t locked;
  } cases[] = {{44, 2}, {45, 1}, {99, 1}, {100, 0}};
  for (const auto [stars, locked] : cases) {
    store().setInt("StarInLevelScreenOfShop_1", 30);
    store().setInt("StarInLevelScreenOfShop_2", stars - 30);
    relaunch();
    openCards();
    EXPECT_EQ(shownPictures("HS_LockLine.png").size(), locked) << stars;
  }
  // The last case left 100 stars stored, which is what makes this card tappable.
  tapAndSettle("HS_Shop_Enable_2.png");
  EXPECT_NE(shown<LevelScreen>(), nullptr);
  EXPECT_EQ(Running_View, kSurgery);
}

TEST_F(HospitalChoice, AnEarlyUnlockIsPaidInTheTickInWhichItOpens) {
  openDentistOffer(100);
  tap(kBoardPrice);
  // With exactly one price in the balance, a second tap must neither charge again nor disturb the
  // purchase.
  tap(kBoardPrice);
  ASSERT_TRUE(waitUntil([] { return store().getBool("Hospital 1 Purchased"); }, 2.2));
  // Read with no wait after the flag turns up, so a payment that came even one tick later would
  // fail here.
  EXPECT_EQ(getDiamond(), 0);
  wait(1);
  EXPECT_EQ(shownPictures("HS_LockLine.png").size(), 1u);

  relaunch();
  openCards();
  tapAndSettle("HS_Shop_Enable_1.png");
  EXPECT_EQ(Running_View, kDentist);
  EXPECT_EQ(getDiamond(), 0);
}

TEST_F(HospitalChoice, OneDiamondShortLeadsToTheShopOrBackToTheOffer) {
  openDentistOffer(99);
  tap(kBoardPrice);
  wait(2);
  ASSERT_NE(shownText("Insufficient Diamond"), nullptr);
  back();
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(shown<InsufficientGems>(), nullptr);
  ASSERT_NE(shownPicture("HS_TextHolder.png"), nullptr);

  tap(kBoardPrice);
  wait(2);
  tapPicture("IG_StoreBtn_Diamond.png");
  ASSERT_TRUE(waitUntil([] { return screen().currentSubScreen() == SubScreen::kShop; }, 1));
  wait(0.6);
  EXPECT_EQ(shownPicture("HS_TextHolder.png"), nullptr);
  EXPECT_EQ(getDiamond(), 99);
}

TEST_F(HospitalChoice, ACounterTapPutsTheOfferAway) {
  openDentistOffer(100);
  tap(counter(Currency::kCoins));
  wait(0.2);
  EXPECT_EQ(screen().currentSubScreen(), SubScreen::kShop);
  // The offer may still be moving out at this moment, and 100 diamonds would cover it, so a tap
  // that got through would show in the balance.
  tap(kBoardPrice);
  wait(0.5);
  EXPECT_EQ(shownPicture("HS_TextHolder.png"), nullptr);
  wait(kSettle);
  EXPECT_EQ(getDiamond(), 100);
}

TEST_F(HospitalChoice, AChosenCardIsFinal) {
  openCards();
  tapPicture("HS_Shop_Enable_0.png");
  wait(0.2);
  // Neither the back key nor a counter may divert the choice once it is under way.
  back();
  tap(counter(Currency::kCoins));
  wait(0.2);
  EXPECT_EQ(screen().currentSubScreen(), SubScreen::kMainView);
  wait(kSettle);
  EXPECT_NE(shown<LevelScreen>(), nullptr);
}

TEST_F(HospitalChoice, BothScreensAreRebuiltInTheLanguageChosenOnThem) {
  openCards();
  tapAndSettle("LanguageSelection_thumb.png");
  back();
  tapAndSettle("LS_Flag_3.png");
  // The card is found by its German name, so this tap fails unless the cards were rebuilt after
  // the flag was chosen.
  tapText("Allgemeinklinik");
  wait(kSettle);

  tapAndSettle("LanguageSelection_thumb.png");
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_NE(shownText("Tägliche Aufgaben"), nullptr);
  tapAndSettle("LanguageSelection_thumb.png");
  tapAndSettle("LS_Flag_8.png");
  EXPECT_NE(shownText("일일 도전"), nullptr);
  EXPECT_EQ(shown<LanguageSelection>(), nullptr);
}

}  // namespace
}  // namespace wardrun
