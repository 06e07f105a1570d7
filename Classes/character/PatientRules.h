// Who comes, how long a patient waits, how the wait sours the mood and what it does to the bill.
// Patience is in per cent, and steps are those of the current hospital.
#pragma once

#include <span>
#include <vector>

#include "looks/LookIds.h"

namespace wardrun {

inline constexpr float kFullPatience = 100;

// More kinds of people come as `WhichLevel` rises.
CharacterType getRandomCharacter();

// The seconds in which a full bar drains: longer for those who have more to sit through.
float getCharacterPatience(std::span<const int> steps);
// The seconds in which a bar drains after a raise: no more than it had left, so that a raised bar
// drains faster than before.
float secondsAfterRaise(float patienceTime, float patience);

// At exactly one half the mood stays as it is.
Mood moodAt(float patience, Mood before);

// A tired patient pays less, but never nothing.
int coinsEarned(int price, float patience);
int fullTip(int price);
// A tired patient tips less, or not at all.
int tipEarned(int fullTip, float patience);

// Those of the steps that earn coins.
std::vector<int> paidSteps(std::span<const int> steps);

}  // namespace wardrun
