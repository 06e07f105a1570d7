/*
 * Plays the sound functions against a local Audio, which records the effects started and the
 * current music. Missing files show up as bad resources.
 */
#include "frame/Sounds.h"

#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "frame/Globals.h"

namespace wardrun {
namespace {

TEST(Sounds, EveryEventHasItsFileAndPlaysEvenWhenSwitchedOff) {
  Audio player;
  effects = false;
  applySoundSwitches();
  resetGlobals();
  // Switching effects off only turns their volume to 0, so each event below still starts exactly
  // one.
  EXPECT_EQ(player.effectsVolume(), 0);
  EXPECT_EQ(player.musicVolume(), 1);
  for (const auto event :
       {ButtonSound, Sound_TapSound, Sound_ToolTap, Sound_ChairTap, StarRemoveInPopup,
        Sound_CoinAdd, Sound_CoinGo, Sound_ExtraCoinAdd, Sound_ThinkingPopup, Sound_StarFill,
        Sound_StarGoInPanel, PopupOpenSFX, PopupCloseSFX, SoundWrongSignSfx}) {
    event();
    EXPECT_EQ(player.takeStartedEffects().size(), 1U);
  }
  EXPECT_THAT(takeBadResources(), testing::IsEmpty());
}

TEST(Sounds, PatientsSpeakAboutHalfTheTime) {
  Audio player;
  seedRandom(1);
  for (const auto thanks : {AppriciationOK, AppriciationTHANKYOU}) {
    for (int i = 0; i < 200; ++i) thanks();
    // Of 200 calls, 75 to 125 may speak. Taking the list empties it, so the second kind is counted
    // afresh.
    EXPECT_NEAR(player.takeStartedEffects().size(), 100, 25);
  }
}

TEST(Sounds, OnlyAHospitalHasFloorMusic) {
  Audio player;
  // The order matters: 0 and 4 each follow a hospital with music, so they have to stop what is
  // playing.
  for (const int hospital : {1, 0, 3, 4}) {
    PlayAreaMusic(hospital);
    EXPECT_EQ(player.currentMusic(), hospital == 1 || hospital == 3 ? "playarea music.mp3" : "");
  }
}

}  // namespace
}  // namespace wardrun
