// The desktop game.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "engine/Window.h"
#include "frame/SplashScreen.h"
#include "menus/Game.h"
#include "platform/DesktopHost.h"
#include "platform/Heap.h"
#include "platform/MainLoop.h"

namespace wardrun {
namespace {

int play(const std::string& saveFolder) {
  keepHeapSmall();
  // Opening the window takes longer than decoding the splash, so the two go on together.
  decodeAhead(SplashScreen::kPicture);
  // The window comes first: it is how the store tells the player of trouble.
  const auto window =
      Window::open({.title = "Ward Run", .icon = "Icon.png", .drawsEveryTick = true});
  if (!window) return EXIT_FAILURE;
  const auto progress =
      Store::open(saveFolder, [&](const std::string& text) { window->showMessage(text); });
  if (!progress) return EXIT_FAILURE;

  Audio sound(openAudioDevice());
  DesktopHost desktop;
  seedRandom(std::random_device()());
  Game game;
  MainLoop(game, *window).run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace wardrun

int main(int argc, char** argv) try {
  CLI::App options("Ward Run, a hospital time-management game.", "wardrun");
  options.set_version_flag("--version", "Ward Run " WARDRUN_VERSION);
  std::string saveFolder = wardrun::defaultSaveFolder();
  options.add_option("--save-dir", saveFolder, "The folder that keeps your progress")
      ->type_name("DIR")
      ->capture_default_str()
      ->check([](const std::string& folder) { return folder.empty() ? "needs a folder" : ""; });
  options.footer("The left mouse button taps and Escape goes back. WARDRUN_LOG=debug logs more.");
  CLI11_PARSE(options, argc, argv);
  return wardrun::play(saveFolder);
} catch (const std::exception& error) {
  wardrun::logError("{}", error.what());
  return EXIT_FAILURE;
}
