/*
 * Forks a child that runs the command in a temporary folder and sends both its output streams to
 * one file, which the parent reads afresh on each query. Waiting is done by polling, and the exit
 * status is stored once the child is reaped, since waitpid can give it only once.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/Polling.h"

namespace wardrun {
namespace {

constexpr char kOutputFile[] = "output";

}  // namespace

Process::Process(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) std::abort();
  if (id_ > 0) return;
  // A test that crashes must leave nothing running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (chdir(folder_.path().c_str()) == 0) {
    const int output = open(kOutputFile, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
  }
  // Reached if chdir or exec failed; _exit skips the exit handlers inherited from the test.
  _exit(127);
}

Process::~Process() {
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (hasEnded()) return;
    kill(id_, signal);
    waitForExit();
  }
}

std::string Process::output() const {
  return readFile(folder_.path() / kOutputFile);
}

int Process::timesPrinted(std::string_view text) const {
  const std::string all = output();
  int times = 0;
  // Steps by one, so overlapping matches count: "aa" is twice in "aaa".
  for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++times;
  return times;
}

bool Process::waitFor(std::string_view text) {
  eventually([&] { return hasEnded() || timesPrinted(text) > 0; });
  // The wait also stops at the program's end or the deadline, so the output decides.
  return timesPrinted(text) > 0;
}

int Process::waitForExit() {
  eventually([&] { return hasEnded(); });
  return status_.value_or(-1);
}

bool Process::hasEnded() {
  int status = 0;
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // A child killed by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_.has_value();
}

}  // namespace wardrun
