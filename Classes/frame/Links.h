// The web pages that the game opens and the ids of its leaderboards. Whoever publishes the game
// sets them in "Settings.plist"; a page without a setting is logged and not opened.
#pragma once

#include <string_view>

namespace wardrun {

// Also fills `LeaderboardId`, always with one entry a hospital.
void loadSettings(std::string_view resource = "Settings.plist");

void openAppStorePage();
void openDeveloperPage();
void openPrivacyPolicy();
void openTermsOfUse();

}  // namespace wardrun
