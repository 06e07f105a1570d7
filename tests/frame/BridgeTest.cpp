/*
 * Calls the functions that the Android side uses and checks their effect on the scene, the store
 * and the log. The fixture sets up a store, a director with a running scene and a host that
 * refuses every call. Banner heights arrive as text, and the ticks that follow let the view reach
 * its new size.
 */
#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Store.h"
#include "frame/AndroidJNI.h"
#include "frame/Globals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/Host.h"
#include "tests/support/LogCapture.h"

namespace wardrun {
namespace {

class HostWithoutMethods : public Host {
 public:
  bool call(const HostCall&) override { return false; }
  std::optional<float> callForFloat(const HostCall&) override { return std::nullopt; }
};

class BridgeTest : public testing::Test {
 protected:
  BridgeTest() {
    // The scale is kept in globals, so one test's banner would otherwise carry over into the next.
    resetGlobals();
    store_.setBool("Ad_Gravity_Bottom", true);
    director_.replaceScene(make<Scene>());
    director_.tick();
  }

  void reportHeight(const std::string& text, int ticks = 40) {
    AndroidJNI_ScaleMyView(text);
    while (ticks-- > 0) director_.tick();
  }
  float screenY(float y) const { return director_.runningScene()->toScreen({0, y}).y; }

  Store store_;
  Director director_;
  HostWithoutMethods host_;
};

TEST_F(BridgeTest, TheViewShrinksAwayFromTheBanner) {
  reportHeight("79");
  // A height of 79 counts as 80 per cent: 0.8 of 640 is 512, so the lower edge rises to 640 - 512
  // = 128 and the upper one stays.
  EXPECT_NEAR(screenY(0), 128, 0.01);
  EXPECT_NEAR(screenY(640), 640, 0.01);
  EXPECT_FLOAT_EQ(store_.getFloat("Scale_Ratio"), 0.8f);

  reportHeight("79", 1);
  EXPECT_NEAR(screenY(0), 128, 0.01) << "the same height again must not start over";

  store_.setBool("Ad_Gravity_Bottom", false);
  reportHeight(" +49px", 1);
  EXPECT_NEAR(screenY(640), 640, 0.01) << "another height starts from the full one";
  for (int tick = 0; tick < 30; ++tick) director_.tick();
  EXPECT_NEAR(screenY(0), 0, 0.01);
  // 49 counts as 50 per cent, and with the banner on top the view keeps its lower edge and ends at
  // 320.
  EXPECT_NEAR(screenY(640), 320, 0.01);
}

TEST_F(BridgeTest, OnlyHeightsFromOneToAHundredPerCentCount) {
  reportHeight("0");
  EXPECT_EQ(ScalePixels, 1);
  reportHeight("99");
  // The refused texts must leave the 100 set just before. 4294967345 is 2^32 + 49 and would pass
  // for 49 if cut to 32 bits; the last number does not fit into 64 bits either.
  for (const char* text : {"", "tall", "-", "-1", "100", "4294967345", "99999999999999999999"}) {
    reportHeight(text);
    EXPECT_EQ(ScalePixels, 100) << text;
    EXPECT_EQ(director_.runningScene()->scale().y, 1) << text;
  }
}

TEST_F(BridgeTest, ARewardThatNobodyAskedForStoresNothing) {
  AndroidJNI_getReward();
  director_.tick();
  EXPECT_FALSE(store_.find(""));
}

TEST_F(BridgeTest, MissingAnalyticsCostOnlyLogLines) {
  const LogCapture log;
  GoogleAnalytics::sendScreen("a : b");
  EXPECT_THAT(
      log.debugLines,
      testing::ElementsAre("GoogleAnalyticsJni: called",
                           "GoogleAnalyticsJni: Failed to find static method of sendScreen"));
}

}  // namespace
}  // namespace wardrun
