// The host of the desktop game. It shows no advertisements and sends nothing anywhere: a request
// is only a debug log line. A rewarded video counts as watched on the next tick, and the back key
// on the title screen quits.
#pragma once

#include "frame/Host.h"

namespace wardrun {

class DesktopHost : public Host {
 public:
  bool call(const HostCall& call) override;
  std::optional<float> callForFloat(const HostCall& call) override;
};

}  // namespace wardrun
