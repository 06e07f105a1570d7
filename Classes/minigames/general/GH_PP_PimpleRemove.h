// Pop six pimples on the patient's face. No floor opens it.
#pragma once

#include "minigames/general/RemoverGame.h"

namespace wardrun {

class GH_PP_PimpleRemove : public RemoverGame {
 public:
  explicit GH_PP_PimpleRemove(const MiniGameCard& card);

 private:
  void onAllRemoved() override { remover_->release(); }
};

}  // namespace wardrun
