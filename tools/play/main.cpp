// wardrun-play: drives the real game from a script.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/Log.h"
#include "tools/play/Script.h"

// The try block spans the whole body, so an exception derived from std::exception ends in a logged
// message and a failing exit code.
int main(int argc, char** argv) try {
  using namespace wardrun;

  std::string saveFolder;
  std::uint64_t seed = 1;
  std::string nowText = Driver::kDefaultTime;
  std::string scriptFile;
  CLI::App app("Plays Ward Run from a script, without a window.");
  app.add_option("--save-dir", saveFolder, "Where progress is kept; without it nothing is saved");
  app.add_option("--seed", seed, "The seed of all chance")->capture_default_str();
  app.add_option("--now", nowText, "The local time at launch")->capture_default_str();
  app.add_option("script", scriptFile, "The commands; standard input without it")
      ->check(CLI::ExistingFile);
  // The macro returns from main by itself when parsing ends the run, as it does for --help or a
  // bad option.
  CLI11_PARSE(app, argc, argv);

  const std::optional<std::time_t> now = parseLocalTime(nowText);
  if (!now) {
    logError("--now takes a time such as {}", Driver::kDefaultTime);
    return EXIT_FAILURE;
  }
  // The message goes in as an argument, so braces in it are not taken for placeholders.
  const auto tell = [](const std::string& message) { logError("{}", message); };
  auto progress = saveFolder.empty() ? std::make_unique<Store>() : Store::open(saveFolder, tell);
  if (!progress) return EXIT_FAILURE;

  Driver driver(std::move(progress), seed, *now);
  // Without a script the path is empty and this stream is not read, as std::cin takes its place.
  std::ifstream file(scriptFile);
  const bool succeeded = runScript(driver, scriptFile.empty() ? std::cin : file, std::cout);
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  wardrun::logError("{}", error.what());
  return EXIT_FAILURE;
}
