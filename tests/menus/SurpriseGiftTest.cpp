#include "menus/rewards/SurpriseGift.h"

#include "frame/demoClass.h"
#include "menus/rewards/GiftBox.h"
#include "tests/menus/MenuTest.h"

namespace wardrun {
namespace {

class SurpriseGifts : public MenuTest {
 protected:
  SurpriseGifts() {
    setLevelReach(2);
    openMap();
    boxes_ = allShown<GiftBox>();
  }

  static int wealth() { return getCoin() + getDiamond(); }

  // Answers with the amount that the box shows. Every tap is doubled.
  int openAndCollect(GiftBox& box) {
    tap(box);
    tap(*boxes_.back());
    wait(4);
    const int amount = std::stoi(textOn(box.prize()));
    tapText("Tap To Collect");
    tapText("Tap To Collect");
    return amount;
  }

  // The host's reward comes at once; this sends it astray, as if the video were still running.
  void startVideo() {
    down(shownText("PICK ONE MORE")->screenBox().centre());
    up({});
    store().setString(kPendingRewardKey, "Astray");
    wait(1);
  }

  std::vector<GiftBox*> boxes_;
};

TEST_F(SurpriseGifts, PaysOneBoxAndOneMoreForAVideo) {
  ASSERT_EQ(boxes_.size(), 4u);
  back();
  EXPECT_FALSE(director().isChangingScene());
  int expected = wealth();
  expected += openAndCollect(*boxes_[0]);
  wait(2);
  tap(*boxes_[1]);
  startVideo();
  EXPECT_FALSE(boxes_[1]->isOpened());

  // A tap on the withdrawing button asks for no further video.
  store().setBool("Item3", true);
  wait(0.1);
  tapText("PICK ONE MORE");
  wait(1);
  EXPECT_FALSE(store().getBool("Item3"));
  tap(*boxes_[0]);
  expected += openAndCollect(*boxes_[1]);
  wait(2);
  EXPECT_EQ(shownText("PICK ONE MORE"), nullptr);

  tapText("MISS OUT");
  wait(1);
  EXPECT_TRUE(boxes_[3]->prize().showsOnScreen());
  tap(*boxes_[3]);
  wait(1.6);
  EXPECT_EQ(shown<SurpriseGift>(), nullptr);
  EXPECT_EQ(wealth(), expected);
  back();
  EXPECT_TRUE(director().isChangingScene());
}

TEST_F(SurpriseGifts, AVideoThatEndsAfterMissingOutBuysNothing) {
  openAndCollect(*boxes_[0]);
  wait(2);
  startVideo();
  tapText("MISS OUT");
  store().setBool("Item3", true);
  wait(1.5);
  EXPECT_EQ(shownText("Choose a box"), nullptr);
}

TEST_F(SurpriseGifts, IsKeptAndNotGivenAgainAfterQuittingAtOnce) {
  int expected = wealth();
  expected += openAndCollect(*boxes_[2]);
  relaunch();
  openMap();
  EXPECT_EQ(shown<SurpriseGift>(), nullptr);
  EXPECT_EQ(wealth(), expected);
}

}  // namespace
}  // namespace wardrun
