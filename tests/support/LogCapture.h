// Collects the log's lines for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace wardrun {

struct LogCapture {
  LogCapture() {
    setLogSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::kError ? errors : debugLines).emplace_back(line);
    });
  }
  ~LogCapture() { setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;
  std::vector<std::string> debugLines;
};

}  // namespace wardrun
