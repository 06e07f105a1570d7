// Sets a level up before its floor exists: who comes and what for, the coin target, the time and
// the goal. Every set-up rewrites the globals below, and the floor reads them.
#pragma once

#include <vector>

#include "frame/HospitalTable.h"
#include "frame/Progress.h"

namespace wardrun {

// Each patient's steps, in order of arrival. A step below `kFirstActivity` is a station kind to be
// sent to; any other is an activity that is done there.
inline std::vector<std::vector<int>> PatientActivity;
inline int LevelTotalPatientCount = 0;
inline int LevelCoinTarget = 0;
// Without the extra of `kExtraTime`, which the floor adds.
inline int LevelTotalSeconds = 0;
inline Goal LevelGoalSelected = kGoalEarnCoins;
// What the first patient teaches. It means something only while `isHintAvailable` is set.
inline int SelectedHintActivity = 0;

// Unlocks what `WhichLevel` of `Running_View` has reached, and draws the level anew. It also sets
// `isHintAvailable` and stores the activity that `kGoalRepeatActivity` asks for.
void setupLevel();

// Whether the current hospital has taught an activity; it does so only once.
bool isHintDone(int activity);
void setHintDone(int activity);

// The steps of a patient who needs `activities`, in that order.
std::vector<int> generateFinalActivitySteps(const HospitalTable& hospital,
                                            const std::vector<int>& activities);

}  // namespace wardrun
