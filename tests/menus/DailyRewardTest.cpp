#include "menus/rewards/DailyReward.h"

#include <set>

#include "menus/rewards/DailyRewardBox.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class DailyRewards : public MenuTest {
 protected:
  static constexpr double kDay = 24 * 3600;

  DailyRewards() {
    relaunch(kDay);
    pressPlay();
    waitFor<DailyReward>();
    wait(2.5);
    boxes_ = allShown<DailyRewardBox>();
    for (const DailyRewardBox* box : boxes_) {
      amounts_.push_back(std::stoi(textOn(*box->children().back())));
    }
  }

  void waitForPick() {
    ASSERT_TRUE(waitUntil([] { return shownText("PICK ANY ONE"); }, 10));
  }
  void expectCardsBack() {
    wait(kSettle);
    EXPECT_EQ(shown<DailyReward>(), nullptr);
    EXPECT_NE(shownPicture("HS_Shop_Enable_0.png"), nullptr);
  }

  // Three of coins, three of diamonds, three of energy.
  std::vector<DailyRewardBox*> boxes_;
  std::vector<int> amounts_;
};

TEST(DailyPrizes, AllDifferAndKeepToTheirRanges) {
  constexpr std::pair<int, int> kRanges[] = {{50, 300}, {5, 15}, {10, 30}};
  for (int day = 0; day < 200; ++day) {
    std::set<int> amounts;
    for (const auto [currency, amount] : getRandomValueForItems()) {
      amounts.insert(amount);
      EXPECT_GE(amount, kRanges[indexOf(currency)].first);
      EXPECT_LE(amount, kRanges[indexOf(currency)].second);
    }
    ASSERT_EQ(amounts.size(), 9u);
  }
}

TEST_F(DailyRewards, TappingEveryBoxAllTheTimePaysOne) {
  const auto tapAllUntilTheOffer = [this] {
    for (const DailyRewardBox* box : boxes_) {
      down(box->screenBox().centre());
      up({});
    }
    return shownText("MISS OUT");
  };
  ASSERT_TRUE(waitUntil(tapAllUntilTheOffer, 15));
  tapPicture("EU_CloseBTN.png");
  tapText("PICK ONE MORE");
  tap(*boxes_[4]);
  expectCardsBack();
  EXPECT_EQ(getCoin(), 500 + amounts_[0]);
  EXPECT_EQ(getDiamond(), 50);
  EXPECT_EQ(getTools(), 100);
}

TEST_F(DailyRewards, AVideoBuysOneOtherBox) {
  waitForPick();
  tap(*boxes_[3]);
  wait(kSettle);
  tapText("PICK ONE MORE");
  waitForPick();
  EXPECT_FALSE(store().getBool("Item4"));
  for (const int box : {3, 8, 0}) tap(*boxes_[box]);
  wait(2);
  expectCardsBack();
  EXPECT_EQ(getCoin(), 500);
  EXPECT_EQ(getDiamond(), 50 + amounts_[3]);
  EXPECT_EQ(getTools(), 100 + amounts_[8]);
}

TEST_F(DailyRewards, MissingOutShowsTheRestAndEndsTheDaysReward) {
  waitForPick();
  tap(*boxes_[1]);
  back();
  wait(kSettle);
  tapText("MISS OUT");
  wait(0.7);
  EXPECT_EQ(shownPictures("DailyRewardBoxOpen.png").size(), 9u);
  expectCardsBack();

  relaunch();
  openCards();
  EXPECT_EQ(shown<DailyReward>(), nullptr);
  EXPECT_EQ(getCoin(), 500 + amounts_[1]);
}

}  // namespace
}  // namespace wardrun
