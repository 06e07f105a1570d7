// Tap the six singing germs that crawl about a mouth. No floor opens it.
#pragma once

#include "minigames/SpecialistGame.h"

namespace wardrun {

class GemsDiseases : public SpecialistGame {
 public:
  explicit GemsDiseases(const MiniGameCard& card);

 private:
  void Start_Vocal() override;
  bool onTouchesBegan(Vec2 point) override;
  void close() override;
  void onExit() override { stopSinging(); }
  void endBurst();
  void stopSinging() const { audio().stopEffect(singingId_); }

  Sprites germs_;
  Sprites blasts_;
  int hitCount_ = 0;
  int singingId_ = Audio::kNoEffect;
};

}  // namespace wardrun
