// The frame that all mini-games share.
#pragma once

#include "frame/Screen.h"
#include "minigames/MiniGameId.h"

namespace wardrun {

class MiniGame : public Screen {
 protected:
  using Screen::Screen;
};

// A game that reports that station to the nearest `MiniGameHost` above it. Those that show the
// patient read `SelectedCharacter` now.
Build<MiniGame> createMiniGame(MiniGameId id, int stationKind, int stationIndex);

}  // namespace wardrun
