// The desktop window: shows the design area stretched to its own size, and reports what the player
// does in the game's terms. There is at most one at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace wardrun {

class Node;

struct WindowOptions {
  std::string title;
  // The name of a picture; without one the desktop picks its own.
  std::string icon;
  // Draws in memory only and needs no display: for screenshots and tests.
  bool offscreen = false;
  // A frame follows every tick, as in play. Then content that appears whole may be left out of a
  // few frames while its pictures are made, rather than hold one up.
  bool drawsEveryTick = false;
};

struct WindowEvent {
  enum class Kind { kTouchDown, kTouchMove, kTouchUp, kBackKey, kBackground, kForeground, kQuit };

  Kind kind;
  Vec2 point;  // of a touch, in design coordinates
};

class Window {
 public:
  // Whether the window that is open, if any, draws a frame after every tick.
  static bool drawsEveryTick();

  // Null, after a log line that says why, when there is nothing to show a window on.
  static std::unique_ptr<Window> open(const WindowOptions& options);
  virtual ~Window() = default;

  // Draws a whole frame, on black.
  virtual void draw(Node& root) = 0;
  // Shows the frame, in step with the display where the driver can do that.
  virtual void present() = 0;

  // The frame that is drawn and not yet presented, at one pixel to a design unit.
  virtual Image readPixels() = 0;
  // Waits until the renderer has filled all that it was given, which it may otherwise put off.
  virtual void finish() = 0;
  bool savePng(std::string_view path) { return writePng(readPixels(), path); }

  virtual std::optional<WindowEvent> poll() = 0;
  // Sleeps until there is an event.
  virtual WindowEvent wait() = 0;

  // Logs the text and, unless offscreen, shows it in the window until the player clicks.
  virtual void showMessage(const std::string& text) = 0;
};

}  // namespace wardrun
