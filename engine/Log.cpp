/*
 * Formats each line and hands it to one process-wide sink, or to standard error if none is set.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace wardrun {
namespace {

LogSink& installedSink() {
  static LogSink sink;
  return sink;
}

bool showsDebugLines() {
  // The variable is looked up once, on the first debug line that no sink takes.
  static const char* const level = std::getenv("WARDRUN_LOG");
  return level != nullptr && std::string_view(level) == "debug";
}

}  // namespace

void setLogSink(LogSink sink) {
  installedSink() = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  if (installedSink()) {
    installedSink()(level, fmt::vformat(format, arguments));
  } else if (level == LogLevel::kError || showsDebugLines()) {
    std::fprintf(stderr, "wardrun: %s\n", fmt::vformat(format, arguments).c_str());
  }
}

}  // namespace wardrun
