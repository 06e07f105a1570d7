// Runs a game in a window, in real time, until the player leaves.
#pragma once

#include "engine/Window.h"
#include "menus/Game.h"
#include "platform/TickPacer.h"

namespace wardrun {

class MainLoop {
 public:
  MainLoop(Game& game, Window& window) : game_(game), window_(window) {}

  // Everything is saved when this returns.
  void run();

 private:
  void playFrame();
  void handle(const WindowEvent& event);
  void setInBackground(bool inBackground);

  Game& game_;
  Window& window_;
  TickPacer pacer_{TickPacer::Clock::now()};
  bool inBackground_ = false;
  bool hasShownFrame_ = false;
};

}  // namespace wardrun
