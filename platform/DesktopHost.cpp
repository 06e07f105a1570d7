#include "platform/DesktopHost.h"

#include "engine/Log.h"

namespace wardrun {
namespace {

void logCall(const HostCall& call) {
  std::string arguments;
  for (const HostCall::Argument& argument : call.arguments) {
    if (!arguments.empty()) arguments += ", ";
    arguments += std::visit([](const auto& value) { return fmt::format("{}", value); }, argument);
  }
  logDebug("host: {}.{}({})", call.className, call.method, arguments);
}

}  // namespace

bool DesktopHost::call(const HostCall& call) {
  logCall(call);
  return true;
}

std::optional<float> DesktopHost::callForFloat(const HostCall& call) {
  logCall(call);
  return std::nullopt;
}

}  // namespace wardrun
