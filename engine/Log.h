// The log, on standard error. Debug lines show only when WARDRUN_LOG is "debug".
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace wardrun {

enum class LogLevel { kDebug, kError };

using LogSink = std::function<void(LogLevel level, std::string_view line)>;

// Sends every line, debug ones too, to `sink`. An empty sink restores standard error.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::kDebug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... arguments) {
  writeLog(LogLevel::kError, format, fmt::make_format_args(arguments...));
}

}  // namespace wardrun
