/*
 * Checks which of the requests made through demoClass have an effect on the desktop: a video is
 * rewarded and getInstance() quits, while signing in and scores leave nothing but a log line.
 */
#include "platform/DesktopHost.h"

#include <gmock/gmock.h>

#include "engine/Director.h"
#include "engine/Store.h"
#include "frame/Globals.h"
#include "frame/demoClass.h"
#include "tests/support/LogCapture.h"

namespace wardrun {
namespace {

class DesktopHostTest : public testing::Test {
 protected:
  Store store_;
  Director director_;
  DesktopHost host_;
};

TEST_F(DesktopHostTest, AVideoCountsAsWatchedOnTheNextTick) {
  demoClass::showVideoAd("Item3");
  // The reward must not arrive inside the request itself; it waits for the director's tick.
  EXPECT_FALSE(demoClass::checkInApp("Item3"));
  director_.tick();
  EXPECT_TRUE(demoClass::checkInApp("Item3"));
}

TEST_F(DesktopHostTest, OtherRequestsAreOnlyLoggedAndTheBackKeyQuits) {
  const LogCapture log;
  demoClass::signIn();
  demoClass::submitScore(4, "board");
  director_.tick();
  EXPECT_THAT(log.debugLines, testing::ElementsAre("host: AppActivity.signin()",
                                                   "host: AppActivity.submitScore(board, 4)"));
  // The tick has passed and no answer came, so the player stays signed out.
  EXPECT_FALSE(isSignIn);
  EXPECT_FALSE(director_.isQuitRequested());

  demoClass::getInstance();
  EXPECT_TRUE(director_.isQuitRequested());
}

}  // namespace
}  // namespace wardrun
