/*
 * Gives each shared event its sound file, so that screens name the event and not the file. Nothing
 * here looks at the switches before playing: `applySoundSwitches` turns them into volumes, and has
 * to run after each change of either flag.
 */
#include "frame/Sounds.h"

#include "engine/Audio.h"
#include "engine/Random.h"
#include "frame/Globals.h"

namespace wardrun {
namespace {

constexpr std::string_view kTap = "objecttapcommon.mp3";
constexpr std::string_view kCharacterTap = "character tap common.mp3";

void playHalfTheTime(std::string_view name) {
  // An even draw plays nothing, so a caller cannot count on hearing the sound.
  if (arc4random() % 2 == 1) audio().playEffect(name);
}

}  // namespace

// clang-format off
void ButtonSound()          { audio().playEffect(kTap); }
void Sound_TapSound()       { audio().playEffect(kTap); }
void Sound_ToolTap()        { audio().playEffect(kTap); }
void Sound_ChairTap()       { audio().playEffect(kCharacterTap); }
void StarRemoveInPopup()    { audio().playEffect(kCharacterTap); }
void Sound_CoinAdd()        { audio().playEffect("coin add plus_1.mp3"); }
void Sound_CoinGo()         { audio().playEffect("coin add plus_2.mp3"); }
void Sound_ExtraCoinAdd()   { audio().playEffect("coin collect activity done.mp3"); }
void Sound_ThinkingPopup()  { audio().playEffect("thniking bubble (character).mp3"); }
void Sound_StarFill()       { audio().playEffect("progress bar main star (3).mp3"); }
void Sound_StarGoInPanel()  { audio().playEffect("star go in panel.mp3"); }
void PopupOpenSFX()         { audio().playEffect("well come pop up in.mp3"); }
void PopupCloseSFX()        { audio().playEffect("well come pop up out.mp3"); }
void SoundWrongSignSfx()    { audio().playEffect("wrong put common.mp3"); }
void AppriciationOK()       { playHalfTheTime("female_ok.mp3"); }
void AppriciationTHANKYOU() { playHalfTheTime("female_thank you.mp3"); }
// clang-format on

void PlayAreaMusic(int hospital) {
  audio().stopMusic();
  // Both ends are included, so every number from `kGeneral` to `kSurgery` has to stand for a
  // floor. Any other leaves silence.
  if (hospital >= kGeneral && hospital <= kSurgery) audio().playMusic("playarea music.mp3");
}

void applySoundSwitches() {
  // Only the volume changes; the music is neither stopped nor started here.
  audio().setMusicVolume(music ? 1 : 0);
  audio().setEffectsVolume(effects ? 1 : 0);
}

}  // namespace wardrun
