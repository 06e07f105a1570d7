/*
 * Checks the shop's video offers and the upgrade cards. The offers share one rest of three
 * minutes, so a payment on one tab blocks the others; the tests follow that rest through waiting,
 * restarts, clock changes and time in the background. The upgrade tests set the coins first, then
 * buy by tapping cards and compare the balance with the station levels in the hospital data.
 */
#include <string>

#include "frame/Globals.h"
#include "frame/HospitalData.h"
#include "menus/InsufficientGems.h"
#include "menus/shop/MainShop.h"
#include "menus/shop/UpgradePopup.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class Shop : public MenuTest {
 protected:
  // Starts one minute before New Year, so an absence of 100 s ends in another year.
  Shop() : MenuTest(1, "2026-12-31T23:59:00") {}

  void openShop(Currency tab) {
    tap(counter(tab));
    wait(kSettle);
    ASSERT_NE(shown<MainShop>(), nullptr);
  }
  // What tapping the offer adds to a balance.
  int watchVideo(Currency currency) {
    // The second tap must not pay again. The result is a difference, so it needs no known starting
    // balance and is 0 while the offer rests.
    const int before = balance(currency);
    tapPicture("MS_PopUp2.png");
    tapPicture("MS_PopUp2.png");
    wait(kSettle);
    return balance(currency) - before;
  }
  // Gives minutes and seconds as on the plate, or an empty string when no plate is shown, which
  // means that the offer is ready.
  static std::string countdown() {
    const Sprite* plate = shownPicture("DailyCoinTimer.png");
    return plate ? textOn(*plate) : "";
  }
};

TEST_F(Shop, EachTabPaysOnceAndAllRestUntilTheCountdownEnds) {
  openMap();
  openShop(Currency::kCoins);
  const struct {
    const char* tab;
    Currency currency;
    int amount;
  } offers[] = {{"Diamond", Currency::kDiamonds, 5},
                {"Store", Currency::kEnergy, 10},
                {"Coin", Currency::kCoins, 300}};
  for (const auto& [tab, currency, amount] : offers) {
    tapText(tab);
    wait(0.2);
    if (currency != Currency::kDiamonds) {
      EXPECT_EQ(watchVideo(currency), 0) << tab;
      // The refused attempt and the settling waits already took about 6 s, so 176 more pass the
      // 180 s of the rest.
      wait(176);
    }
    EXPECT_EQ(watchVideo(currency), amount) << tab;
  }
  tapAndSettle("WL_Popup_Close.png");
  EXPECT_EQ(shown<MainShop>(), nullptr);
  EXPECT_EQ(screen().currentSubScreen(), SubScreen::kMainView);
}

TEST_F(Shop, TheRestOutlastsARestartButNeverThreeMinutes) {
  constexpr int kDay = 24 * 60 * 60;
  // The first passes New Year; the second sets the clock back.
  for (const int secondsAway : {100, -200 * kDay}) {
    openCards();
    openShop(Currency::kCoins);
    ASSERT_EQ(watchVideo(Currency::kCoins), 300);
    relaunch(secondsAway);
    isFirstInstall = true;  // no daily reward in the way

    openCards();
    openShop(Currency::kDiamonds);
    // After 100 s away, 80 s of the rest were left and the walk back used some of them, hence one
    // minute and a bit. With the clock set back, the rest starts over at no more than three
    // minutes.
    EXPECT_EQ(countdown().substr(0, 2), secondsAway > 0 ? "01" : "02");
    EXPECT_EQ(watchVideo(Currency::kDiamonds), 0);
    // Ends the rest, so that the next round can start with a paid video again.
    relaunch(181);
    isFirstInstall = true;
  }
  openCards();
  openShop(Currency::kEnergy);
  EXPECT_EQ(countdown(), "");
  EXPECT_EQ(watchVideo(Currency::kEnergy), 10);
}

TEST_F(Shop, AStayInTheBackgroundWithTheShopOpenCountsTowardTheRest) {
  // Turns "01:20" into 1 * 60 + 20 = 80. The empty string is caught first because stoi throws on
  // it.
  const auto secondsLeft = [] {
    const std::string shown = countdown();
    return shown.empty() ? 0 : std::stoi(shown.substr(0, 2)) * 60 + std::stoi(shown.substr(3));
  };
  openMap();
  openShop(Currency::kCoins);
  ASSERT_EQ(watchVideo(Currency::kCoins), 300);
  const int before = secondsLeft();
  away(100);
  tick();
  // A resume counts whole seconds from the stored start, and takes its first step at once.
  EXPECT_NEAR(secondsLeft(), before - 100, 3);
  // The time away shortened the rest without ending it, so nothing may be paid yet.
  EXPECT_EQ(watchVideo(Currency::kCoins), 0);

  away(181);
  tick();
  EXPECT_EQ(countdown(), "");
  EXPECT_EQ(watchVideo(Currency::kCoins), 300);
}

class Upgrading : public MenuTest {
 protected:
  void openUpgrades(int coins) {
    setBalance(Currency::kCoins, coins);
    openMap();
    tapAndSettle("UpgradeBTN.png");
  }
};

TEST_F(Upgrading, ExactlyEnoughCoinsRaiseTheUnlockedStationsOnce) {
  // Gives the second bed level 1, while the third stays at 0, which stands for locked and must not
  // be raised.
  GH.setLevel(general::kBedType, 1, 1);
  openUpgrades(1000);
  tapText("Patient Bed");
  wait(0.6);
  // Comes too soon after the first purchase and must buy nothing, so 1000 falls to 800 and not
  // further.
  tapText("Patient Bed");
  wait(1);
  EXPECT_EQ(getCoin(), 800);
  EXPECT_NE(shownText("Get A New Design"), nullptr);

  // The first tap spends the remaining 800. The second meets a fully upgraded card and must not
  // bring up the prompt for more coins.
  for (int i = 0; i < 2; ++i) {
    tapText("Patient Bed");
    wait(2);
  }
  EXPECT_EQ(getCoin(), 0);
  EXPECT_EQ(shown<InsufficientGems>(), nullptr);
  EXPECT_EQ(GH.getLevel(general::kBedType, 0), 3);
  EXPECT_EQ(GH.getLevel(general::kBedType, 1), 3);
  EXPECT_EQ(GH.getLevel(general::kBedType, 2), 0);
  EXPECT_NE(shownPicture("GH_Bed_2.png"), nullptr);
  EXPECT_NE(shownText("Fully Upgraded"), nullptr);
}

TEST_F(Upgrading, OneCoinTooFewLeadsThroughTheShopAndBack) {
  // The first upgrade costs 200, so this is one coin short.
  openUpgrades(199);
  tapText("Patient Bed");
  wait(2);
  EXPECT_EQ(getCoin(), 199);
  EXPECT_EQ(GH.getLevel(general::kBedType, 0), 1);

  tapAndSettle("IG_StoreBtn_Coin.png");
  wait(1);
  tapAndSettle("MS_PopUp2.png");
  tapAndSettle("WL_Popup_Close.png");
  tapText("Patient Bed");
  // The video added 300 and the upgrade took 200: 199 + 300 - 200 = 299. Closing the shop must
  // have led back to the upgrades for this tap to land.
  EXPECT_EQ(getCoin(), 299);
}

TEST_F(Upgrading, EveryHospitalShowsItsCardsOnTwoPagesAtEitherLook) {
  WhichLevel = kLevelCount;
  for (const int hospital : {kGeneral, kDentist, kSurgery}) {
    Running_View = hospital;
    currentHospital().AutoUnlock();
    setBalance(Currency::kCoins, 100000);
    goTo(SceneId::kLevelMap, kNoFade);
    wait(kSettle);
    tapAndSettle("UpgradeBTN.png");
    for (int page = 0; page < 2; ++page) {
      // Two purchases for each card, with a wait between them because a card that was just bought
      // takes no further tap for a while.
      for (int purchase = 0; purchase < 2; ++purchase) {
        for (const Sprite* card : shownPictures("ToolUpgradePopUp.png")) tap(*card);
        wait(2);
      }
      // On the second page this tap must lead nowhere, so cards are still shown after the loop.
      tapAndSettle("LevelNext.png");
    }
    // An upgrade left off both pages was never tapped and would show up here as not maxed.
    for (const Upgrade& upgrade : upgrades()) EXPECT_TRUE(upgrade.isMaxed()) << upgrade.type;
    EXPECT_FALSE(shownPictures("ToolUpgradePopUp.png").empty()) << "there is no third page";
  }
}

}  // namespace
}  // namespace wardrun
