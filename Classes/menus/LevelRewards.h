// What the level map promises along the way: surprise gifts and new tools. All of it concerns the
// hospital of `Running_View`.
#pragma once

#include <string>

namespace wardrun {

// Whether winning `level` brings a gift that has not been given yet. Its box stands on the thumb
// of the level after.
bool isSurpriseWaiting(int level);

// The picture of the tool that `level` brings in; empty if there is none.
std::string newToolPicture(int level);

}  // namespace wardrun
