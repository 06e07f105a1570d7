// The real game with the desktop host and no window, run as fast as it goes. Its wall clock moves
// with the game's time, so the same options and the same input give the same run.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Audio.h"
#include "engine/Store.h"
#include "engine/Window.h"
#include "menus/Game.h"
#include "platform/DesktopHost.h"

namespace wardrun {

// Reads a local time such as "2026-03-01T10:00:00".
std::optional<std::time_t> parseLocalTime(const std::string& text);

class Driver {
 public:
  static constexpr char kDefaultTime[] = "2026-03-01T10:00:00";

  // Is handed each piece of the game's own work, a touch or a tick, and must run it.
  using Supervisor = std::function<void(const Callback& work)>;

  Driver(std::unique_ptr<Store> store, std::uint64_t seed, std::time_t now,
         std::unique_ptr<AudioDevice> speakers = nullptr);
  ~Driver();

  // For timing the game apart from whoever plays it. An empty one ends that.
  void setSupervisor(Supervisor supervisor) { supervisor_ = std::move(supervisor); }

  void tick();
  void wait(double seconds);
  // Runs until `done` holds, for `seconds` at most. Says whether it came to hold.
  bool waitUntil(const std::function<bool()>& done, double seconds);

  void down(Vec2 point);
  void move(Vec2 point);
  void up(Vec2 point);
  void tap(Vec2 point);
  void tap(const Node& node) { tap(node.screenBox().centre()); }
  // Presses, moves in a straight line a step a tick, and lets go.
  void drag(Vec2 from, Vec2 to, double seconds);
  void back() { director().input().back(); }

  // Spends `seconds` of wall clock in the background.
  void away(double seconds);
  // Quits, lets `seconds` of wall clock pass, and launches again on the same store.
  void relaunch(double seconds = 0);
  // Random taps, drags and back keys.
  void monkey(double seconds);

  // Draws the stage; null if nothing can be drawn on this machine.
  Window* draw();
  bool shot(const std::string& file);

 private:
  void perform(const Callback& work) { supervisor_ ? supervisor_(work) : work(); }

  std::unique_ptr<Store> store_;
  Audio audio_;
  DesktopHost host_;
  std::unique_ptr<Window> window_;
  std::optional<Game> game_;
  std::uint64_t seed_;
  Supervisor supervisor_;
};

}  // namespace wardrun
