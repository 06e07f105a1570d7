// What the host tells the game. Each of these may be called from any thread while a game runs, and
// takes effect on the main loop at the next tick.
#pragma once

#include <string>

namespace wardrun {

// The video that `demoClass::showVideoAd` offered has been watched.
void AndroidJNI_getReward();

void AndroidJNI_SignInSuccessfully();
void AndroidJNI_SignOutSuccessfully();

// Makes room for a banner. `text` holds the height left to the game, in per cent, less one.
void AndroidJNI_ScaleMyView(const std::string& text);

}  // namespace wardrun
