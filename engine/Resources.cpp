/*
 * Resolves resource names against a folder that is looked up once, and collects the names that
 * could not be used until someone takes them.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/Log.h"

namespace wardrun {
namespace {

namespace fs = std::filesystem;

fs::path findResourceFolder() {
  std::error_code ignored;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path built = programs / "resources";
  // A program in /usr/bin uses /usr/bin/resources if that is a folder, otherwise
  // /usr/share/wardrun.
  return fs::is_directory(built, ignored) ? built : programs.parent_path() / "share" / "wardrun";
}

// Pictures are also prepared on other threads.
std::mutex badResourcesMutex;
std::vector<std::string> badResources;

}  // namespace

std::string resourcePath(std::string_view name) {
  static const fs::path folder = findResourceFolder();
  return folder / name;
}

void reportBadResource(std::string_view name, std::string_view why) {
  const std::lock_guard lock(badResourcesMutex);
  // A second reason for a listed name is dropped; once the list is taken, the name can be logged
  // again.
  if (std::ranges::find(badResources, name) != badResources.end()) return;
  badResources.emplace_back(name);
  logError("cannot use \"{}\": {}", name, why);
}

std::vector<std::string> takeBadResources() {
  const std::lock_guard lock(badResourcesMutex);
  return std::exchange(badResources, {});
}

}  // namespace wardrun
