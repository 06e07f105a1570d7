// Another program, run for as long as this lives, with all that it prints kept.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempDir.h"

namespace wardrun {

class Process {
 public:
  // Runs in an empty folder.
  explicit Process(std::vector<std::string> command);
  ~Process();

  pid_t id() const { return id_; }
  std::string output() const;
  int timesPrinted(std::string_view text) const;

  // Whether the program prints `text` before it ends.
  bool waitFor(std::string_view text);
  // Its exit status; 128 and the number of a signal that killed it; -1 if it does not end.
  int waitForExit();
  bool hasEnded();

 private:
  TempDir folder_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace wardrun
