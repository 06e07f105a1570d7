/*
 * Checks what the player keeps account of rather than what is heard: the ids of effects, the loops
 * still running, the effects started lately and the files it could not find. The lists of started
 * effects and of bad files are taken by the call that reads them, so each check covers what came
 * before it.
 */
#include "engine/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/Resources.h"
#include "tests/support/LogCapture.h"

namespace wardrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Audio, EachLoopStopsByItsOwnId) {
  Audio player;
  const int tornado = player.playEffect("tornado.mp3", true);
  const int once = player.playEffect("spray.mp3");
  player.playEffect("spray.mp3", true);
  player.stopEffect(once);
  // An empty name is neither listed as started nor reported as a bad file, and stopping what it
  // returned leaves both loops running.
  player.stopEffect(player.playEffect(""));
  EXPECT_THAT(player.loopingEffects(), ElementsAre("tornado.mp3", "spray.mp3"));
  player.stopEffect(tornado);
  EXPECT_THAT(player.loopingEffects(), ElementsAre("spray.mp3"));
  EXPECT_THAT(player.takeStartedEffects(), ElementsAre("tornado.mp3", "spray.mp3", "spray.mp3"));
  EXPECT_THAT(takeBadResources(), IsEmpty());
}

TEST(Audio, RemembersOnlyTheLatestEffects) {
  Audio player;
  // Far more than the list may hold: the oldest entries must go, and the newest must stay.
  for (int i = 0; i < 10'000; ++i) player.playEffect("spray.mp3");
  player.playEffect("tornado.mp3");
  const auto started = player.takeStartedEffects();
  EXPECT_LT(started.size(), 1000U);
  EXPECT_EQ(started.back(), "tornado.mp3");
}

TEST(Audio, WithoutADeviceSaysSoOnceAndStillReportsMissingFiles) {
  const LogCapture log;
  // No driver has this name, so opening the device fails.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  Audio player(openAudioDevice());
  player.playMusic("playarea music.mp3");
  // An effect still gets a real id, so callers need not know that there is no device.
  EXPECT_NE(player.playEffect("spray.mp3"), Audio::kNoEffect);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no audio device")));

  EXPECT_EQ(player.playEffect("absent.mp3"), Audio::kNoEffect);
  player.playMusic("absent music.mp3");
  EXPECT_THAT(takeBadResources(), ElementsAre("absent.mp3", "absent music.mp3"));
}

}  // namespace
}  // namespace wardrun
