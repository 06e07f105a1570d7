#include "engine/Window.h"

#include <SDL_image.h>

#include <queue>
#include <utility>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/ReadAhead.h"
#include "engine/Resources.h"
#include "engine/sdl/LeakCheck.h"
#include "engine/sdl/RendererCanvas.h"

namespace wardrun {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kWidth = static_cast<int>(kWindowSize.width);
constexpr int kHeight = static_cast<int>(kWindowSize.height);
constexpr int kSmallestShare = 4;  // the window shrinks to a quarter of the design size
// So that a tap meant for the game does not take a message away unread.
constexpr Uint64 kLeastMessageMilliseconds = 1000;
constexpr const char* kOffscreenDriver = "offscreen";

// Without a display SDL settles for one of these, and the player would be left with no window.
bool fellBackToBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool blind = driver == kOffscreenDriver || driver == "dummy" || driver == "evdev";
  return blind && !(asked && driver == asked);
}

Build<Node> messagePage(const std::string& text) {
  Build<Node> page = make<Node>();
  page->add(label(text, {.size = 34, .box = {900, 380}}).at(kWindowCentre.x, 370));
  page->add(
      label("Click to go on", {.size = 28, .color = {127, 230, 216}}).at(kWindowCentre.x, 120));
  return page;
}

void setIcon(SDL_Window& window, const std::string& name) {
  const sdl::Owned<SDL_Surface> icon(IMG_Load(resourcePath(name).c_str()));
  if (icon) {
    SDL_SetWindowIcon(&window, icon.get());
  } else {
    reportBadResource(name, SDL_GetError());
  }
}

// SDL's video side, for as long as it lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    if (offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
      // Nobody would read the quit event that SDL turns a signal into.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~Video() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  bool started() const { return started_; }

 private:
  bool started_;
};

// There is at most one window at a time.
bool drawingEveryTick = false;

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options) : options_(options), video_(options.offscreen) {}
  ~SdlWindow() override { drawingEveryTick = false; }

  // Says what went wrong, if anything.
  std::optional<std::string> create() {
    if (!video_.started()) return std::string("there is no display: ") + SDL_GetError();
    if (fellBackToBlindDriver()) return "there is no display";
    window_.reset(SDL_CreateWindow(
        options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) return SDL_GetError();
    SDL_SetWindowMinimumSize(window_.get(), kWidth / kSmallestShare, kHeight / kSmallestShare);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                           (options_.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)));
    if (!renderer_) return std::string("OpenGL is not available: ") + SDL_GetError();
    if (options_.offscreen) {
      flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    sdl::keepDriversLoadedForLeakCheck();
    canvas_.emplace(*renderer_);
    canvas_->setDrawsEveryTick(options_.drawsEveryTick);
    drawingEveryTick = options_.drawsEveryTick;
    // Otherwise an input method may keep keys to itself.
    SDL_StopTextInput();
    return {};
  }

  void draw(Node& root) override {
    canvas_->beginFrame();
    canvas_->prepareAhead(root);
    root.visit(*canvas_, {});
    canvas_->endFrame();
  }

  void present() override {
    SDL_RenderPresent(renderer_.get());
    // Off the screen there is nothing to swap, and software OpenGL would hold each frame back
    // until its pixels are read, filling many frames as one. A window hands on each frame.
    if (flush_) flush_();
    // Decoding the icon would hold up the first frame, so it waits for the second.
    if (presented_ < 2 && ++presented_ == 2 && !options_.icon.empty()) {
      setIcon(*window_, options_.icon);
    }
  }

  Image readPixels() override {
    SDL_Rect all{};
    SDL_GetRendererOutputSize(renderer_.get(), &all.w, &all.h);
    Image shown(all.w, all.h);
    SDL_RenderReadPixels(renderer_.get(), &all, sdl::kPixelFormat, shown.pixels.data(),
                         all.w * sdl::kPixelBytes);
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Color pixel = shown.at(x * all.w / kWidth, y * all.h / kHeight);
        image.at(x, y) = {pixel.r, pixel.g, pixel.b};
      }
    }
    return image;
  }

  void finish() override {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, sdl::kPixelFormat, &pixel, sdl::kPixelBytes);
  }

  std::optional<WindowEvent> poll() override {
    if (!heldBack_.empty()) {
      const WindowEvent event = heldBack_.front();
      heldBack_.pop();
      return event;
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (const auto translated = translate(event)) return translated;
    }
    return {};
  }

  WindowEvent wait() override {
    if (const auto event = poll()) return *event;
    for (SDL_Event event; SDL_WaitEvent(&event);) {
      if (const auto translated = translate(event)) return *translated;
    }
    logError("cannot wait for the window: {}", SDL_GetError());
    return {Kind::kQuit};
  }

  void showMessage(const std::string& text) override {
    logError("{}", text);
    if (!options_.offscreen) showUntilDismissed(*messagePage(text));
  }

 private:
  // SDL's own message box breaks no lines, and never opens on a desktop without old X11 fonts.
  void showUntilDismissed(Node& page) {
    const Uint64 opened = SDL_GetTicks64();
    SDL_Event event;
    do {
      draw(page);
      present();
      if (!SDL_WaitEvent(&event)) return;
      const auto heard = translate(event);
      if (!heard) continue;
      if (heard->kind == Kind::kQuit || heard->kind == Kind::kBackground ||
          heard->kind == Kind::kForeground) {
        heldBack_.push(*heard);
      } else if (heard->kind == Kind::kTouchDown || heard->kind == Kind::kBackKey) {
        if (SDL_GetTicks64() - opened > kLeastMessageMilliseconds) return;
      }
    } while (event.type != SDL_QUIT);
  }

  std::optional<WindowEvent> translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return WindowEvent{Kind::kQuit};
      case SDL_WINDOWEVENT: return translate(event.window);
      case SDL_KEYDOWN:
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return {};
        return WindowEvent{Kind::kBackKey};
      case SDL_MOUSEMOTION:
        if (!(event.motion.state & SDL_BUTTON_LMASK)) return {};
        return touch(Kind::kTouchMove, {event.motion.x, event.motion.y});
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::kTouchDown : Kind::kTouchUp,
                     {event.button.x, event.button.y});
      default: return {};
    }
  }

  std::optional<WindowEvent> translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: size_ = {event.data1, event.data2}; return {};
      case SDL_WINDOWEVENT_MINIMIZED: return setMinimised(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: return setMinimised(false);
      default: return {};
    }
  }

  std::optional<WindowEvent> setMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return {};
    return WindowEvent{minimised ? Kind::kBackground : Kind::kForeground};
  }

  WindowEvent touch(Kind kind, Vec2 inWindow) const {
    return {kind, {inWindow.x * kWidth / size_.x, (size_.y - inWindow.y) * kHeight / size_.y}};
  }

  WindowOptions options_;
  Video video_;
  sdl::Owned<SDL_Window> window_;
  sdl::Owned<SDL_Renderer> renderer_;
  std::optional<sdl::RendererCanvas> canvas_;
  Vec2 size_{kWidth, kHeight};  // as of the last event read, so a click maps as it was seen
  bool minimised_ = false;
  int presented_ = 0;
  void (*flush_)() = nullptr;         // OpenGL's, for a window off the screen
  std::queue<WindowEvent> heldBack_;  // what the game missed while a message was up
};

}  // namespace

bool Window::drawsEveryTick() {
  return drawingEveryTick;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  // What the window will show is read into the file cache meanwhile.
  startReadingAhead();
  auto window = std::make_unique<SdlWindow>(options);
  if (const auto failure = window->create()) {
    logError("cannot open a window: {}", *failure);
    return nullptr;
  }
  return window;
}

}  // namespace wardrun
