/*
 * Turns each tracker method into one call of the same name under Host::kAnalytics, with the
 * arguments in the order they came. All go through one helper, which logs a call that the host
 * does not take and then drops it, so callers are never told.
 */
#include "frame/GoogleAnalytics.h"

#include <utility>

#include "engine/Log.h"
#include "frame/Host.h"

namespace wardrun {
namespace {

constexpr char kLogTag[] = "GoogleAnalyticsJni";

void report(const char* method, std::vector<HostCall::Argument> arguments) {
  if (!host().call({Host::kAnalytics, method, std::move(arguments)})) {
    logDebug("{}: Failed to find static method of {}", kLogTag, method);
  }
}

}  // namespace

void GoogleAnalytics::sendScreen(const std::string& screenName) {
  logDebug("{}: called", kLogTag);
  report("sendScreen", {screenName});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
  // The value travels as an int, so callers have to keep it within that range.
  report("sendEvent", {category, action, label, static_cast<int>(value)});
}

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
  report("setTrackerWithTrackingId", {trackingId});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
  report("setDispatchInterval", {seconds});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
  report("setTrackUncaughtExceptions", {track});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
  report("setCustomDimension", {index, value});
}

}  // namespace wardrun
