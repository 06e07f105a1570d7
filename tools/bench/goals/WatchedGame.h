// The game as a player has it, with a save on disk and sound, played by `autoplay` under a watch.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "tools/play/Driver.h"

namespace wardrun {

// Time that passes, that this thread works, and that all threads work. The last two hardly depend
// on what else the machine is doing.
inline constexpr clockid_t kWallTime = CLOCK_MONOTONIC;
inline constexpr clockid_t kThreadTime = CLOCK_THREAD_CPUTIME_ID;
inline constexpr clockid_t kProcessTime = CLOCK_PROCESS_CPUTIME_ID;

double secondsOf(clockid_t clock, const Callback& work);

class WatchedGame {
 public:
  // Hears how long the game worked on a tick and on the touches before it.
  using TickWatcher = std::function<void(double seconds)>;
  // Hears how long a frame took to the wall clock: its tick, the touches before it, drawing it and
  // the renderer's fill; and whether they built a scene, began to replace one or replaced it.
  using FrameWatcher = std::function<void(double seconds, bool changesScene)>;

  // With a frame watcher every frame from launch on is drawn and timed, but for the first, which
  // counts as the launch's.
  explicit WatchedGame(const std::string& saveFolder, FrameWatcher frameWatcher = {});

  // From PLAY until the result popup has had its say.
  void play(int hospital, int level, const TickWatcher& afterTick);

  Driver& driver() { return driver_; }
  Window& window() { return *window_; }
  // Shows `root` that many times, and waits until the renderer has done all of it.
  void show(Node& root, int frames = 1);

 private:
  void supervise(const Callback& work);

  Driver driver_;
  std::unique_ptr<Window> window_;
  FrameWatcher frameWatcher_;
  TickWatcher tickWatcher_;
  double worked_ = 0;
  double workedToWall_ = 0;
  // As the frame's first touch or tick began.
  const Scene* sceneBefore_ = nullptr;
  bool wasChanging_ = false;
  bool frameBegun_ = false;
  bool hasDrawn_ = false;
};

}  // namespace wardrun
