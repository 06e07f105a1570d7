// Tap the scraper to clean a crack, then the filling tool to fill it. No floor opens it.
#pragma once

#include <array>

#include "minigames/SpecialistGame.h"

namespace wardrun {

class TeethCrackFill : public SpecialistGame {
 public:
  explicit TeethCrackFill(const MiniGameCard& card);

 private:
  enum class Phase { kBusy, kScraperReady, kFillToolReady };

  void Start_Vocal() override;
  bool onTouchesBegan(Vec2 point) override;
  void scrape();
  void Call2ndTool();
  void fill();

  Sprite* scraper_;
  // Stand for the two cracks while they are scraped; they have no picture of their own.
  std::array<Sprite*, 2> crackMarks_;
  Sprite* fillTool_;
  Sprite* fillLine_;
  ProgressTimer* fillBar_;
  Phase phase_ = Phase::kBusy;
};

}  // namespace wardrun
