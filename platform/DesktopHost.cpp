/*
 * Logs each request the game makes of its host and answers two of them, picked by method name, by
 * calling straight back into the game.
 */
#include "platform/DesktopHost.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "frame/AndroidJNI.h"

namespace wardrun {
namespace {

void logCall(const HostCall& call) {
  std::string arguments;
  for (const HostCall::Argument& argument : call.arguments) {
    if (!arguments.empty()) arguments += ", ";
    // An int 3 followed by a bool true is logged as "3, true".
    arguments += std::visit([](const auto& value) { return fmt::format("{}", value); }, argument);
  }
  logDebug("host: {}.{}({})", call.className, call.method, arguments);
}

}  // namespace

bool DesktopHost::call(const HostCall& call) {
  logCall(call);
  // Only the method name is compared here and below, so `className` makes no difference.
  if (call.method == "showVideoAd") AndroidJNI_getReward();
  if (call.method == "getInstance") director().requestQuit();
  return true;
}

std::optional<float> DesktopHost::callForFloat(const HostCall& call) {
  logCall(call);
  return std::nullopt;
}

}  // namespace wardrun
