// Every animation of a character, by type and view. Where there is none the clip is empty.
#pragma once

#include "character/CharacterIds.h"
#include "character/Clip.h"

namespace wardrun {

Clip breathClip(View view);
Clip idleClip(CharacterType type, View view);
Clip pulseClip();
Clip walkClip(CharacterType type, View view);
Clip gestureClip(Gesture gesture, CharacterType type, View view);

// The doctor's arms while she holds a tool, and while she takes a blood pressure from the side.
Clip armsForwardClip(View view);
Clip pumpingArmClip();
// Staff at work, seen from behind.
Clip workingBreathClip();
Clip workingClip();
Clip buttonPressClip(CharacterType type);
inline constexpr float kSecondsToButton = 0.5;

}  // namespace wardrun
