// What the game does when the application starts, goes to the background and comes back.
#pragma once

namespace wardrun {

class GameDelegate {
 public:
  GameDelegate() = delete;

  static void launch();
  static void enterBackground();
  static void enterForeground();
};

// Stored true on every move to the background; the energy clock clears it when it has caught up.
inline constexpr char kWasInBackgroundKey[] = "isMinumizeForTime";

}  // namespace wardrun
