// Asking the host for a rewarded video, and waiting on the asking node until its reward arrives.
#pragma once

#include <string>

#include "engine/Node.h"

namespace wardrun {

// Shows a rewarded video, and calls `watched` once the host has set the stored `flag` for it.
void askForVideo(Node& asker, const std::string& flag, Callback watched);
void stopWaitingForVideo(Node& asker);

}  // namespace wardrun
