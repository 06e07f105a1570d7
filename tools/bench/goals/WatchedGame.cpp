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

WatchedGame::WatchedGame(const std::string& saveFolder)
    : driver_(required(Store::open(saveFolder, refuse), "a save"), kSeed,
              *parseLocalTime(Driver::kDefaultTime), required(openAudioDevice(), "sound")),
      window_(required(Window::open({.offscreen = true}), "a renderer")) {
  driver_.wait(kTitleSeconds);
  show(director().stage());
}

void WatchedGame::play(int hospital, int level, const TickWatcher& afterTick) {
  openLevelIntro(driver_, hospital, level);
  show(director().stage());  // a player has seen the intro before pressing PLAY
  double worked = 0;
  driver_.setSupervisor([&](const Callback& work) {
    const std::int64_t before = director().tickCount();
    worked += secondsOf(kThreadTime, work);
    if (director().tickCount() != before) afterTick(std::exchange(worked, 0));
  });
  if (!autoplay(driver_)) refuse("a level did not end");
  driver_.wait(kResultSeconds);
  driver_.setSupervisor({});
}

void WatchedGame::show(Node& root, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    window_->draw(root);
    window_->present();
  }
  window_->readPixels();
}

}  // namespace wardrun
