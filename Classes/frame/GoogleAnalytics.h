// Reports to the host's analytics service. Nothing is queued or retried.
#pragma once

#include <string>

namespace wardrun {

class GoogleAnalytics {
 public:
  GoogleAnalytics() = delete;

  static void sendScreen(const std::string& screenName);
  static void sendEvent(const std::string& category, const std::string& action,
                        const std::string& label, long value);
  static void setTrackerWithTrackingId(const std::string& trackingId);
  static void setDispatchInterval(int seconds);
  static void setTrackUncaughtExceptions(bool track);
  static void setCustomDimension(int index, const std::string& value);
};

}  // namespace wardrun
