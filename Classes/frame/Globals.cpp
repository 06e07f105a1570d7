/*
 * Puts each global of the header back to its start value by assignment, so this list and the
 * initialisers there must stay equal.
 */
#include "frame/Globals.h"

namespace wardrun {

void resetGlobals() {
  Running_View = kGeneral;
  WhichLevel = 1;
  LanguageID = 0;
  music = true;
  effects = true;
  isFirstInstall = true;
  isReplayLevel = false;
  isSignIn = false;
  LeaderboardId.clear();
  isIphone5 = false;
  IPAD_ADJUST = 0;
  ScalePixels = 100;
  isHintAvailable = false;
  SelectedCharacter = 1;
  SelectedCharacterIsBeardDef = false;
  SelectedCharacterIsBeardStyle = false;
  SelectedCharacterIsMustach = false;
}

}  // namespace wardrun
