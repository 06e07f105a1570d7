// The game's own steps for action sequences, and the press feedback of every button.
#pragma once

#include <string>

#include "engine/Actions.h"

namespace wardrun {

// Set the node's draw order or tag, and take no time.
ActionPtr ZorderLocal(int z);
ActionPtr TagChange(int tag);

enum class Playback { kOnce, kLooped };

// Plays an effect and cuts it when the action ends, however that comes about. An effect that is
// played once and given no time at all is left to play out.
ActionPtr SoundAction(std::string file, double seconds = 0, Playback playback = Playback::kOnce);

// A quick pulse, which leaves the node at scale 1 whatever it had before.
void TapEffect(Node* node);
// The pulse and the click of a tapped button.
void pressButton(Node* button);

}  // namespace wardrun
