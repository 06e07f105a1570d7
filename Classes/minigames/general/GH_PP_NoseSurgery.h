// Pick six insects off a nose.
#pragma once

#include "minigames/general/RemoverGame.h"

namespace wardrun {

class GH_PP_NoseSurgery : public RemoverGame {
 public:
  explicit GH_PP_NoseSurgery(const MiniGameCard& card);
};

}  // namespace wardrun
