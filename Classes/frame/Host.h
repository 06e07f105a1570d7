// The app round the game, which looks after advertisements, promotions, the games service and
// analytics. The game reaches it only through `demoClass` and `GoogleAnalytics`, by calling static
// methods of its classes by name; it answers through `AndroidJNI`.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Current.h"

namespace wardrun {

struct HostCall {
  using Argument = std::variant<int, bool, std::string>;

  std::string className;
  std::string method;
  std::vector<Argument> arguments;
};

class Host : public Current<Host> {
 public:
  static constexpr char kAppActivity[] = "AppActivity";
  static constexpr char kPromotionActivity[] = "MOXActivity";
  static constexpr char kBridge[] = "AndroidJNI";
  static constexpr char kMediaManager[] = "MediaManager";
  static constexpr char kSurfaceView[] = "GameSurfaceView";
  static constexpr char kAnalytics[] = "Analytics";

  virtual ~Host() = default;

  // Calls a method without a result. False if the host has no such method.
  virtual bool call(const HostCall& call) = 0;
  // Calls a method that gives a float. Nothing if the host has no such method, or it failed.
  virtual std::optional<float> callForFloat(const HostCall& call) = 0;
};

inline Host& host() {
  return Host::current();
}

}  // namespace wardrun
