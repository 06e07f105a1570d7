/*
 * Checks the three power-up cards offered before a level: stocking one by video, buying with
 * diamonds, choosing one and putting it back. openFor walks to a level and collects the cards, and
 * the tests then tap them by slot. Several taps come without a wait between them, to show that a
 * card or price can't be taken twice.
 */
#include "menus/PowerUp.h"

#include <set>

#include "menus/InsufficientGems.h"
#include "menus/PowerUpCard.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class PowerUps : public MenuTest {
 protected:
  void openFor(std::string_view level) {
    // Reach 9 opens every level up to 10, the highest that these tests ask for.
    setLevelReach(9);
    openMap();
    tapText(level);
    wait(kSettle);
    cards_ = allShown<PowerUpCard>();
    ASSERT_EQ(cards_.size(), 3u);
  }
  void tapCard(int slot) {
    tap(*cards_[slot]);
    wait(0.6);
  }

  // Not owned: the pointers hold only while the popup that openFor opened is alive.
  std::vector<PowerUpCard*> cards_;
};

TEST_F(PowerUps, AVideoStocksTheFirstCardWhichIsChosenPutBackAndTakenIntoTheLevel) {
  openFor("03");
  EXPECT_NE(shownText("Unlock At Level 5"), nullptr);
  // Two lines of it would be too small to read on the button.
  EXPECT_EQ(shownText("WATCH AD")->layout().lines.size(), 1u);
  // This card is locked at level 3, so the tap must leave the diamonds at 50.
  tapCard(1);
  EXPECT_EQ(getDiamond(), 50);

  // The first tap only stocks the card through the video; the next one chooses it.
  tapCard(0);
  EXPECT_EQ(getPowerCount(kNoToolsNeeded), 1);
  EXPECT_FALSE(store().getBool("Item1"));
  tapCard(0);
  EXPECT_EQ(allShown<PowerUpCard>().size(), 1u);
  tapText("X");
  wait(0.6);
  EXPECT_EQ(allShown<PowerUpCard>().size(), 3u);

  tapCard(0);
  tapText("Start Game");
  tapPicture("CommonPrev.png");
  wait(2);
  EXPECT_NE(shown<WelcomeScreen>(), nullptr);
  EXPECT_EQ(shown<PowerUp>(), nullptr);
  EXPECT_EQ(getPowerUpGoingToUse(), kNoToolsNeeded);
}

TEST_F(PowerUps, FiveDiamondsBuyOneCardHoweverFastTheSecondIsTapped) {
  setBalance(Currency::kDiamonds, 5);
  openFor("10");
  EXPECT_EQ((std::set{cards_[0]->power(), cards_[1]->power(), cards_[2]->power()}).size(), 3u);
  tap(*cards_[1]);
  // The first purchase takes all five diamonds at once, so this tap finds none and leads to the
  // prompt.
  tap(*cards_[2]);
  EXPECT_EQ(getDiamond(), 0);
  EXPECT_EQ(getPowerCount(cards_[1]->power()), 1);
  EXPECT_EQ(getPowerCount(cards_[2]->power()), 0);
  wait(2);

  // The popup's close button lies over the third card.
  ASSERT_NE(shown<InsufficientGems>(), nullptr);
  setBalance(Currency::kDiamonds, 5);
  const Vec2 onBoth{855, 468};
  ASSERT_TRUE(cards_[2]->isHit(onBoth));
  tap(onBoth);
  wait(0.3);
  // The first tap closes the prompt. The second comes while it goes and must not reach the card
  // beneath, though five diamonds would pay for it.
  tap(onBoth);
  wait(1);
  EXPECT_EQ(shown<InsufficientGems>(), nullptr);
  EXPECT_EQ(getDiamond(), 5);
}

TEST_F(PowerUps, ChoosingACardPutsAwayOneThatWasJustBought) {
  setPowerCount(kNoToolsNeeded, 1);
  openFor("10");
  tap(*cards_[2]);
  tapCard(0);
  EXPECT_EQ(allShown<PowerUpCard>(), std::vector{cards_[0]});
}

}  // namespace
}  // namespace wardrun
