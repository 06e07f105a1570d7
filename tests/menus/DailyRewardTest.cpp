#include "menus/rewards/DailyReward.h"

#include <algorithm>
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

  // Until every box has ended its tour and can be picked.
  void waitForPick() {
    ASSERT_TRUE(waitUntil(
        [this] { return shownText("PICK ANY ONE") && std::ranges::none_of(boxes_, &Node::isBusy); },
        10));
  }
  // The boxes whose prizes were paid, when no two were of one currency.
  std::vector<int> paidBoxes() const {
    const int gains[] = {getCoin() - 500, getDiamond() - 50, getTools() - 100};
    std::vector<int> paid;
    for (int box = 0; box < std::ssize(amounts_); ++box) {
      if (gains[box / 3] == amounts_[box]) paid.push_back(box);
    }
    return paid;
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
  EXPECT_EQ(paidBoxes().size(), 1u);
}

// The tours end one after another. A box that has ended its own can be picked while others still
// move, and those that end after the pick wait for a video as the rest do.
TEST_F(DailyRewards, EachBoxCanBePickedFromTheEndOfItsOwnTour) {
  const auto touring = [this] { return std::ranges::count_if(boxes_, &Node::isBusy); };
  ASSERT_TRUE(waitUntil([&] { return touring() == 9; }, 10));
  ASSERT_TRUE(waitUntil([&] { return touring() < 9; }, 10));
  ASSERT_GT(touring(), 0);
  const auto ended = std::ranges::find_if_not(boxes_, &Node::isBusy);
  const int picked = static_cast<int>(ended - boxes_.begin());
  tap(**ended);
  for (int round = 0; round < 30; ++round) {
    for (const DailyRewardBox* box : boxes_) tap(*box);
  }
  ASSERT_TRUE(waitUntil([] { return shownText("MISS OUT"); }, 10));
  EXPECT_EQ(paidBoxes(), std::vector{picked});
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
