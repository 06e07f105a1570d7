#include "engine/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/Log.h"

namespace wardrun {
namespace {

UrlLauncher installedLauncher;

bool isWebAddress(std::string_view url) {
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
  if (std::ranges::any_of(url, isBlankOrControl)) return false;
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
  }
  return false;
}

bool launchBrowser(std::string url) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};

  // The browser may outlive the game, so it must hold none of its files, the save lock above all.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) {
    logError("cannot open {}: {}: {}", url, program, std::strerror(error));
    return false;
  }

  // It may last as long as the browser does; waiting for it aside leaves no zombie.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
  return true;
}

}  // namespace

bool openURL(const std::string& url) {
  if (!isWebAddress(url)) {
    logError("will not open \"{}\": not an http(s) address", url);
    return false;
  }
  return installedLauncher ? installedLauncher(url) : launchBrowser(url);
}

void setUrlLauncher(UrlLauncher launcher) {
  installedLauncher = std::move(launcher);
}

}  // namespace wardrun
