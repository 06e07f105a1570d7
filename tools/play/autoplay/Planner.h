// Keeps an agenda in step with the ward, and improves it by trying small changes.
#pragma once

#include "engine/Random.h"
#include "tools/play/autoplay/Forecast.h"

namespace wardrun {

class Planner {
 public:
  explicit Planner(WardFacts& facts) : facts_(facts), forecast_(facts) {}

  // The forecast of the best agenda found after that many tries.
  const Forecast& plan(const Ward& ward, int tries);
  void notePaymentsTaken();

 private:
  void catchUp(const Ward& ward);
  void vary(Agenda& agenda);
  double score(const Ward& ward, const Agenda& agenda);

  WardFacts& facts_;
  Forecast forecast_;
  Agenda agenda_;
  RandomStream random_{1};  // not the game's, whose draws it must leave alone
};

}  // namespace wardrun
