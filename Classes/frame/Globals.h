// What one run of the game remembers between screens without storing it.
#pragma once

#include <string>
#include <vector>

namespace wardrun {

enum HospitalId { kGeneral = 1, kDentist = 2, kSurgery = 3 };
inline constexpr int kHospitalCount = 3;
inline constexpr int kLevelCount = 30;

// The current hospital, a `HospitalId`, and the current level, 1 to 30.
inline int Running_View = kGeneral;
inline int WhichLevel = 1;

// The column of the translation table.
inline int LanguageID = 0;

// The sound switches.
inline bool music = true;
inline bool effects = true;

// Whether today's daily reward has been dealt with.
inline bool isFirstInstall = true;

// Set by Retry: the level map opens the same level's power-up popup at once.
inline bool isReplayLevel = false;

// The games service: the sign-in state, and a leaderboard a hospital.
inline bool isSignIn = false;
inline std::vector<std::string> LeaderboardId;

// Layout flags, set at launch for the one screen shape we have: a wide screen, and no lift.
inline bool isIphone5 = false;
inline int IPAD_ADJUST = 0;

// The height, in per cent, that the host last asked the view to take.
inline float ScalePixels = 100;

// Whether the current level is a lesson, during which nobody loses patience.
inline bool isHintAvailable = false;

// The type of the patient whom a mini-game shows close up, and the face hair shown on him.
inline int SelectedCharacter = 1;
inline bool SelectedCharacterIsBeardDef = false;
inline bool SelectedCharacterIsBeardStyle = false;
inline bool SelectedCharacterIsMustach = false;

// Gives all of the above the values that a new process has.
void resetGlobals();

}  // namespace wardrun
