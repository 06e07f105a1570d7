// Pick four insects out of an ear.
#pragma once

#include "minigames/general/RemoverGame.h"

namespace wardrun {

class GH_PP_EarCheck : public RemoverGame {
 public:
  explicit GH_PP_EarCheck(const MiniGameCard& card);

 private:
  void onAllRemoved() override;
};

}  // namespace wardrun
