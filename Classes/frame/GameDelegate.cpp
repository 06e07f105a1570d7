/*
 * Handles the start of the game and its trips to the background. `launch` prepares globals,
 * translations, settings and progress before it opens the splash screen, and the other two pause
 * and resume the loop and the sound.
 */
#include "frame/GameDelegate.h"

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/Globals.h"
#include "frame/Launch.h"
#include "frame/Links.h"
#include "frame/Navigation.h"
#include "frame/Sounds.h"
#include "frame/SplashScreen.h"
#include "frame/TransitionRoundFade.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

// Never goes down, so a caller can compare two readings to tell whether the game has returned in
// between.
int returns = 0;

}  // namespace

void GameDelegate::launch() {
  logDebug("main: launching");
  resetGlobals();
  loadTranslations();
  logDebug("Screen : {:f},{:f}", kWindowSize.width, kWindowSize.height);
  loadSettings();
  IPAD_ADJUST = 0;
  isIphone5 = true;
  prepareProgress();
  TransitionRoundFade::keepReady();
  goTo(sceneWith<SplashScreen>(), kNoFade);
}

void GameDelegate::enterBackground() {
  director().setPaused(true);
  store().setBool(kWasInBackgroundKey, true);
  audio().pauseAllEffects();
  audio().setEffectsVolume(0);
  audio().setMusicVolume(0);
}

void GameDelegate::enterForeground() {
  ++returns;
  director().setPaused(false);
  audio().resumeAllEffects();
  // Needed because `enterBackground` set both volumes to 0.
  applySoundSwitches();
}

int GameDelegate::foregroundReturns() {
  return returns;
}

}  // namespace wardrun
