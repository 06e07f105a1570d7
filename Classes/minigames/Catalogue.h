// The list of the mini-games, and the way to open one.
#pragma once

#include <span>
#include <string_view>

#include "engine/Build.h"
#include "frame/Globals.h"
#include "minigames/MiniGameId.h"

namespace wardrun {

class MiniGame;

// What the frame needs to know of a game.
struct MiniGameCard {
  MiniGameId id;
  HospitalId hospital;
  std::string_view className;
  std::string_view title;    // a key of the translation table
  std::string_view hintKey;  // in the store
  // The station kind that the report names, whatever the opener said; 0 for the opener's.
  int reportedKind;
  Build<MiniGame> (*create)(const MiniGameCard&);
};

std::span<const MiniGameCard> miniGameCards();

// A game that reports that station to the nearest `MiniGameHost` above it. Those that show the
// patient read `SelectedCharacter` now.
Build<MiniGame> createMiniGame(MiniGameId id, int stationKind, int stationIndex);

}  // namespace wardrun
