#include "platform/MainLoop.h"

#include <thread>
#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace wardrun {

void MainLoop::run() {
  while (!director().isQuitRequested()) {
    if (inBackground_) {
      handle(window_.wait());
    } else {
      playFrame();
    }
  }
  // Input that came after the last tick may have changed something.
  store().commit();
}

void MainLoop::playFrame() {
  // Presenting may or may not wait for the display, so the pace is kept here.
  std::this_thread::sleep_until(pacer_.nextTick());
  while (const auto event = window_.poll()) handle(*event);
  if (inBackground_ || director().isQuitRequested()) return;

  // A tick ends by saving, so the player is never shown progress that could be lost.
  for (int due = pacer_.takeDueTicks(TickPacer::Clock::now()); due > 0; --due) game_.tick();
  window_.draw(director().stage());
  window_.present();
  if (!std::exchange(hasShownFrame_, true)) logDebug("first frame shown");
}

void MainLoop::handle(const WindowEvent& event) {
  using enum WindowEvent::Kind;
  Input& input = director().input();
  switch (event.kind) {
    case kTouchDown: input.touchDown(event.point); break;
    case kTouchMove: input.touchMove(event.point); break;
    case kTouchUp: input.touchUp(event.point); break;
    case kBackKey: input.back(); break;
    case kBackground: setInBackground(true); break;
    case kForeground: setInBackground(false); break;
    case kQuit: director().requestQuit(); break;
  }
}

void MainLoop::setInBackground(bool inBackground) {
  if (inBackground == inBackground_) return;
  inBackground_ = inBackground;
  logDebug("{} at tick {}", inBackground ? "background" : "foreground", director().tickCount());
  if (inBackground) {
    game_.enterBackground();
  } else {
    game_.enterForeground();
    pacer_ = TickPacer(TickPacer::Clock::now());
  }
}

}  // namespace wardrun
