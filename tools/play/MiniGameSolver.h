// Plays the treatment mini-games as a player would: by what shows, with touches alone, and at most
// four of them a second.
#pragma once

namespace wardrun {

class Driver;
class MiniGame;

// Makes one tap or drag, if there is one to make, and lets at least a quarter of a second pass.
void makeMiniGameMove(Driver& driver, MiniGame& game);

// Plays the mini-game that is open until it has left the stage. Says whether one was open.
bool solveMiniGame(Driver& driver);

}  // namespace wardrun
