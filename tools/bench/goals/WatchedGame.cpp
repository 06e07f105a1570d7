#include "tools/bench/goals/WatchedGame.h"

#include <stdexcept>
#include <utility>

#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

constexpr int kSeed = 1;
constexpr double kTitleSeconds = 6;
constexpr double kResultSeconds = 8;

double secondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class T>
std::unique_ptr<T> required(std::unique_ptr<T> thing, const char* name) {
  if (!thing) throw std::runtime_error(std::string("cannot measure without ") + name);
  return thing;
}

void refuse(const std::string& trouble) {
  throw std::runtime_error(trouble);
}

}  // namespace

double secondsOf(clockid_t clock, const Callback& work) {
  const double start = secondsOn(clock);
  work();
  return secondsOn(clock) - start;
}

WatchedGame::WatchedGame(const std::string& saveFolder, FrameWatcher frameWatcher)
    : driver_(required(Store::open(saveFolder, refuse), "a save"), kSeed,
              *parseLocalTime(Driver::kDefaultTime), required(openAudioDevice(), "sound")),
      // Only the frame measure draws as the game does, a frame every tick.
      window_(required(Window::open({.offscreen = true, .drawsEveryTick = bool(frameWatcher)}),
                       "a renderer")),
      frameWatcher_(std::move(frameWatcher)) {
  driver_.setSupervisor([this](const Callback& work) { supervise(work); });
  driver_.wait(kTitleSeconds);
  show(director().stage());
}

void WatchedGame::play(int hospital, int level, const TickWatcher& afterTick) {
  openLevelIntro(driver_, hospital, level);
  show(director().stage());  // a player has seen the intro before pressing PLAY
  worked_ = 0;
  tickWatcher_ = afterTick;
  if (!autoplay(driver_)) refuse("a level did not end");
  driver_.wait(kResultSeconds);
  tickWatcher_ = {};
}

void WatchedGame::supervise(const Callback& work) {
  if (!std::exchange(frameBegun_, true)) {
    sceneBefore_ = director().runningScene();
    wasChanging_ = director().isChangingScene();
  }
  const std::int64_t ticks = director().tickCount();
  const double start = secondsOn(kWallTime);
  worked_ += secondsOf(kThreadTime, work);
  workedToWall_ += secondsOn(kWallTime) - start;
  if (director().tickCount() == ticks) return;  // a touch, which the next tick's frame pays for

  frameBegun_ = false;
  const double tick = std::exchange(worked_, 0);
  double frame = std::exchange(workedToWall_, 0);
  if (tickWatcher_) tickWatcher_(tick);
  if (!frameWatcher_) return;
  frame += secondsOf(kWallTime, [&] {
    window_->draw(director().stage());
    window_->present();
    window_->finish();
  });
  // A scene is built as it is handed to the director, which begins to replace the running one at
  // the next tick, and replaces it at once or as its transition ends.
  const bool changesScene =
      director().runningScene() != sceneBefore_ || director().isChangingScene() != wasChanging_;
  if (std::exchange(hasDrawn_, true)) frameWatcher_(frame, changesScene);
}

void WatchedGame::show(Node& root, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    window_->draw(root);
    window_->present();
  }
  window_->readPixels();
}

}  // namespace wardrun
