/*
 * Checks the panel of counters and the energy clock on it. Balances are stored at the call while
 * the labels follow later, so the tests compare both. The clock pays five energy for each cycle of
 * 180 s and stops at fifty or more; it is tested live, over restarts, in the background and with a
 * changed system clock. Two free functions check that its plate overlaps no popup.
 */
#include "menus/TopPanel.h"

#include "engine/WallClock.h"
#include "menus/EnergyClock.h"
#include "menus/LevelThumb.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

using MenuPanel = MenuTest;

TEST_F(MenuPanel, StoresAtTheCallAndShowsOnLanding) {
  openMap();
  screen().topPanel().AddCoinToPanel(300, kWindowCentre);
  EXPECT_EQ(getCoin(), 800);
  wait(1.5);
  // 800 is already stored here, but the label waits for the coins to land.
  EXPECT_EQ(textOn(counter(Currency::kCoins)), "500");
  screen().topPanel().DecCoinToPanel(100);
  EXPECT_EQ(getCoin(), 700);
  wait(1);
  EXPECT_EQ(textOn(counter(Currency::kCoins)), "700");

  screen().topPanel().AddDiamondToPanel(7, kWindowCentre);
  // Leaves while the diamonds still fly. The next screen must read the stored 50 + 7 and not the
  // old label.
  back();
  waitFor<HospitalSelectionScreen>();
  EXPECT_EQ(textOn(counter(Currency::kDiamonds)), "57");
}

class Energy : public MenuTest {
 protected:
  Energy() : MenuTest(1, "2026-12-31T23:58:00") {}

  // Returns on the tick in which the clock is made.
  void startWith(int energy) {
    // The balance must be set before the map is built, since it decides whether the clock runs at
    // all.
    setBalance(Currency::kEnergy, energy);
    goTo(SceneId::kLevelMap, kNoFade);
    tick();
  }
  void restartAfter(double seconds) {
    relaunch(seconds);
    // Passes the stored energy back in, which changes nothing and only reopens the map.
    startWith(getTools());
  }
  // Empty while the clock is stopped.
  static std::string countdown() {
    const EnergyClock* clock = shown<EnergyClock>();
    return clock ? textOn(*clock) : "";
  }
};

TEST_F(Energy, ALiveCyclePaysFiveOnceAndTheLastOneMayPassFifty) {
  startWith(42);
  // The countdown returns to 03:00 before the energy is paid, so there is a moment with the old
  // balance and a new cycle.
  wait(181.5);
  EXPECT_EQ(countdown(), "03:00");
  EXPECT_EQ(getTools(), 42);
  wait(1);
  EXPECT_EQ(getTools(), 47);

  restartAfter(10);
  EXPECT_EQ(getTools(), 47);
  EXPECT_EQ(countdown(), "02:50");
  // The last cycle starts at 47 and pays its full five, so a live cycle may end at 52. Time away
  // is capped at fifty instead.
  wait(175);
  EXPECT_EQ(textOn(counter(Currency::kEnergy)), "52");
  EXPECT_EQ(countdown(), "");
}

TEST_F(Energy, TimeAwayIsCreditedOverNewYearAndCappedAtFifty) {
  // For 750 s away, four cycles take 720 s and pay 20, and the other 30 s leave 02:30. From 45,
  // 200 s give exactly 50 with 20 s of the next cycle gone, so the clock runs on at 02:40; 360 s
  // end two cycles, and it stops. Exactly 180 s show 00:00 and pay nothing yet.
  const struct {
    int energy;
    int secondsAway;
    int energyAfter;
    const char* countdown;
  } cases[] = {
      {20, 100, 20, "01:20"}, {20, 180, 20, "00:00"}, {20, 750, 40, "02:30"},
      {45, 360, 50, ""},      {45, 200, 50, "02:40"}, {0, 365 * 86400, 50, ""},
  };
  for (const bool restart : {false, true}) {
    for (const auto& each : cases) {
      SCOPED_TRACE(testing::Message() << each.secondsAway << (restart ? " s closed" : " s away"));
      setWallClock(parseLocalTime("2026-12-31T23:59:00"));
      // Without this, the cycle of the case before would run on into the next one.
      store().setBool("isClockRunning", false);
      startWith(each.energy);
      restart ? restartAfter(each.secondsAway) : away(each.secondsAway);
      tick();
      EXPECT_EQ(getTools(), each.energyAfter);
      EXPECT_EQ(textOn(counter(Currency::kEnergy)), std::to_string(each.energyAfter));
      EXPECT_EQ(countdown(), each.countdown);
    }
  }
}

TEST_F(Energy, AClockSetBackCostsNoWaitAndASaveWithoutAYearStillCounts) {
  startWith(20);
  setWallClock(parseLocalTime("2025-06-01T12:00:00"));
  restartAfter(0);
  // The stored start now lies in the future, and the wait must be one full cycle instead of the
  // months between.
  EXPECT_EQ(countdown(), "03:00");

  store().setInt("GlobalTimerSavedYear", 0);
  restartAfter(200);
  EXPECT_EQ(getTools(), 25);
}

TEST_F(Energy, ACycleThatEndsDuringAFadeIsPaidOnce) {
  startWith(20);
  // Falls between the restart of the countdown and the payment, so the fade begins with five
  // energy still due.
  wait(181.7);
  back();
  wait(5);
  EXPECT_EQ(getTools(), 25);
}

// The nearest screen that holds the node: the menu screen, its top panel or a popup.
const Screen* holderOf(const Node& node) {
  // Starts at the parent, so a node that is a screen itself is counted with the screen around it.
  for (const Node* up = node.parent(); up; up = up->parent()) {
    if (const auto* holder = dynamic_cast<const Screen*>(up)) return holder;
  }
  return nullptr;
}

// The plate is drawn above the popups, so it must leave all their pieces whole.
void expectPopupsClearOfCountdown(std::string_view popup) {
  // Needs a running clock: with fifty energy or more there may be no plate to measure.
  const Rect plate = shown<EnergyClock>()->screenBox();
  const Screen* panel = shown<TopPanel>();
  const Screen* menu = shown<MenuScreen>();
  int pieces = 0;
  for (const Node* node : shownNodes()) {
    const Screen* holder = holderOf(*node);
    // Skips the menu and its panel, whose own pieces may lie near the plate; what remains belongs
    // to popups.
    if (holder == panel || holder == menu) continue;
    const auto* picture = dynamic_cast<const Sprite*>(node);
    const auto* text = dynamic_cast<const Label*>(node);
    if (!picture && !text) continue;
    const Rect box = node->screenBox();
    if (box.width >= kWindowSize.width) continue;  // a shade
    ++pieces;
    EXPECT_FALSE(box.intersects(plate))
        << popup << ": " << (picture ? picture->picture() : text->text());
  }
  // Keeps the check from passing when no popup opened and nothing was compared.
  EXPECT_GT(pieces, 0) << popup;
}

TEST_F(Energy, ItsPlateLeavesEveryPopupWhole) {
  startWith(20);
  for (const Currency tab : kCurrencies) {
    tap(counter(tab));
    wait(3);
    expectPopupsClearOfCountdown("shop");
  }
  for (const char* opener :
       {"AchivementBtn.png", "LanguageSelection_thumb.png", "SettingPopup_thumb.png",
        "DailyChallenge_thumb.png", "UpgradeBTN.png", "LevelThumb"}) {
    // A fresh map for each opener, so no earlier popup is left over.
    goTo(SceneId::kLevelMap, kNoFade);
    wait(3);
    if (opener == std::string_view("LevelThumb")) {
      tap(*allShown<LevelThumb>().front());
    } else {
      tapPicture(opener);
    }
    wait(3);
    expectPopupsClearOfCountdown(opener);
  }
}

TEST_F(Energy, ANewDayTopsItUpToAHundredAndStopsTheClock) {
  setBalance(Currency::kEnergy, 10);
  // The day's top-up must also stop the clock, since 100 is above its limit.
  relaunch(86400);
  pressPlay();
  EXPECT_EQ(getTools(), 100);
  EXPECT_EQ(textOn(counter(Currency::kEnergy)), "100");
  EXPECT_EQ(countdown(), "");

  setBalance(Currency::kEnergy, 10);
  // A second launch on the same day gives nothing, so the balance stays at 10.
  relaunch();
  pressPlay();
  EXPECT_EQ(getTools(), 10);
}

}  // namespace
}  // namespace wardrun
