/*
 * Plays the game from code, on a wall clock that moves only when a call here moves it. Waits,
 * drags and random play come down to `tick` and the touch calls, which run their work through
 * `perform`. `away` and `relaunch` instead jump the clock without ticking.
 */
#include "tools/play/Driver.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/WallClock.h"
#include "platform/Heap.h"
#include "tools/play/Look.h"

namespace wardrun {
namespace {

// Rounds to the nearest tick, so less than half a tick is none.
std::int64_t ticksIn(double seconds) {
  return std::llround(seconds * kTicksPerSecond);
}

// Half the time the middle of something that shows: blind taps would seldom find a small button.
Vec2 randomPoint(RandomStream& random) {
  const std::vector<Node*> nodes = shownNodes();
  if (random.next() % 2 == 0) {
    const Vec2 middle = nodes[random.next() % nodes.size()]->screenBox().centre();
    // A node's middle may lie off the screen; then a point anywhere on it serves.
    if (kScreenBox.contains(middle)) return middle;
  }
  return {random.between(0, kWindowSize.width), random.between(0, kWindowSize.height)};
}

}  // namespace

std::optional<std::time_t> parseLocalTime(const std::string& text) {
  std::tm local{};
  // Lets `mktime` find out whether summer time applies; 0 would put summer times an hour off.
  local.tm_isdst = -1;
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
  if (end == nullptr || *end != '\0') return std::nullopt;
  return std::mktime(&local);
}

Driver::Driver(std::unique_ptr<Store> store, std::uint64_t seed, std::time_t now,
               std::unique_ptr<AudioDevice> speakers)
    : store_(std::move(store)), audio_(std::move(speakers)), seed_(seed) {
  // The seed and the clock are set before the game is built, so that its launch already runs on
  // them.
  keepHeapSmall();
  seedRandom(seed);
  setWallClock(now);
  game_.emplace();
}

Driver::~Driver() {
  store_->commit();
  setWallClock(std::nullopt);
}

void Driver::tick() {
  advanceWallClock(kTickSeconds);
  perform([&] { game_->tick(); });
}

void Driver::wait(double seconds) {
  for (std::int64_t left = ticksIn(seconds); left > 0; --left) tick();
}

// Asks before the first tick and again after the last: three ticks allow four askings, and zero
// seconds one.
bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
  for (std::int64_t left = ticksIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    tick();
  }
  return true;
}

void Driver::down(Vec2 point) {
  perform([&] { director().input().touchDown(point); });
}

void Driver::move(Vec2 point) {
  perform([&] { director().input().touchMove(point); });
}

void Driver::up(Vec2 point) {
  perform([&] { director().input().touchUp(point); });
}

void Driver::tap(Vec2 point) {
  down(point);
  up(point);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  // At least one step, so that even a drag of no length ticks and moves before it lets go.
  const std::int64_t steps = std::max<std::int64_t>(ticksIn(seconds), 1);
  down(from);
  for (std::int64_t step = 1; step <= steps; ++step) {
    tick();
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
  }
  up(to);
}

void Driver::away(double seconds) {
  game_->enterBackground();
  advanceWallClock(seconds);
  game_->enterForeground();
}

void Driver::relaunch(double seconds) {
  // The old game ends before the clock jumps. The store and the audio device stay, and the random
  // numbers are not seeded again.
  game_.reset();
  advanceWallClock(seconds);
  game_.emplace();
}

void Driver::monkey(double seconds) {
  // The same seed and tick count repeat the same play, while a later call starts from another tick
  // and so differs.
  RandomStream random(seed_ + director().tickCount());
  const std::int64_t end = director().tickCount() + ticksIn(seconds);
  const auto timeUpTo = [&](float most) {
    const double left = static_cast<double>(end - director().tickCount()) * kTickSeconds;
    // At least a tick, for the loop to move on after a tap, but never past the end.
    return std::min<double>(random.between(kTickSeconds, most), left);
  };
  while (director().tickCount() < end) {
    // Of 100 draws about 2 go back, 13 drag and 85 tap.
    const std::uint32_t percent = random.next() % 100;
    const Vec2 point = randomPoint(random);
    if (percent < 2) {
      back();
    } else if (percent < 15) {
      const Vec2 to = randomPoint(random);
      drag(point, to, timeUpTo(0.5));
    } else {
      tap(point);
    }
    wait(timeUpTo(0.3));
  }
}

Window* Driver::draw() {
  // Opened at the first drawing and then kept; if that fails, the result is null and the next call
  // tries again.
  if (!window_) window_ = Window::open({.title = "Ward Run", .offscreen = true});
  if (window_) window_->draw(director().stage());
  return window_.get();
}

bool Driver::shot(const std::string& file) {
  Window* window = draw();
  return window != nullptr && window->savePng(file);
}

}  // namespace wardrun
