/*
 * Carries calls from the host over to the main loop. Each entry point merely posts a closure, so
 * the store and the globals are touched there and not on the calling thread.
 */
#include "frame/AndroidJNI.h"

#include <cstdlib>
#include <optional>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "frame/Globals.h"
#include "frame/Host.h"
#include "frame/demoClass.h"

namespace wardrun {
namespace {

constexpr int kFullHeightPercent = 100;

// Adds back the one that the host took off: "79" gives 80 and "99" gives 100, while "100", a
// negative number or text without leading digits gives none.
std::optional<int> heightPercent(const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || number < 0 || number >= kFullHeightPercent) return std::nullopt;
  return static_cast<int>(number) + 1;
}

void scaleView(const std::string& text) {
  const std::optional<int> percent = heightPercent(text);
  if (!percent) {
    logDebug("ignoring the view height \"{}\"", text);
    return;
  }
  ScalePixels = static_cast<float>(*percent);
  if (director().runningScene()) {
    demoClass::ScaleMyView_Global();
  } else {
    host().call({Host::kBridge, "taskbarRemoveCallback"});
  }
}

}  // namespace

void AndroidJNI_getReward() {
  director().post([] {
    const std::string flagKey = store().getString(kPendingRewardKey);
    if (!flagKey.empty()) store().setBool(flagKey, true);
  });
}

void AndroidJNI_SignInSuccessfully() {
  director().post([] { isSignIn = true; });
}

void AndroidJNI_SignOutSuccessfully() {
  director().post([] { isSignIn = false; });
}

void AndroidJNI_ScaleMyView(const std::string& text) {
  // The text is captured by copy, as the closure may run after the caller's string is gone.
  director().post([text] { scaleView(text); });
}

}  // namespace wardrun
