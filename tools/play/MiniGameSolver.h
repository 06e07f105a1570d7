// Plays the treatment mini-games as a player would: by touches alone, at most four a second.
#pragma once

namespace wardrun {

class Driver;

// Plays the mini-game that is open until it has left the stage. Says whether one was open.
bool solveMiniGame(Driver& driver);

}  // namespace wardrun
