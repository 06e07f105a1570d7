// What the game does when the application starts, goes to the background and comes back.
#pragma once

namespace wardrun {

class GameDelegate {
 public:
  GameDelegate() = delete;

  static void launch();
  static void enterBackground();
  static void enterForeground();
  // How often the game has come back from the background since it started. A wait that goes by the
  // wall clock catches up when this grows, as no tick runs in the background.
  static int foregroundReturns();
};

// Stored true on every move to the background; the energy clock clears it when it has caught up.
inline constexpr char kWasInBackgroundKey[] = "isMinumizeForTime";

}  // namespace wardrun
