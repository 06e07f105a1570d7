// Watches a floor tick by tick, as a player does, and says what state it is in.
#pragma once

#include <map>

#include "tools/play/autoplay/Ward.h"

namespace wardrun {

class Character;
class Floor;
class Forecast;

// The seconds of play since launch.
double gameSeconds();

class Observer {
 public:
  explicit Observer(Floor& floor);

  WardFacts& facts() { return facts_; }
  void watch();
  // Until the patient's patience runs out, as far as it has been seen to fall.
  double secondsLeft(const Character& patient) const;
  // The ward as it will be once all that is under way or queued has been done.
  Ward look();

 private:
  struct Notes {
    float fullSeconds;
    float patience;
    double seenAt;
    double percentPerSecond;
    double attendedAt;
    bool wasWalking = true;
  };

  Case describe(const Character& patient);
  void playCommittedJobs(Forecast& forecast);

  Floor& floor_;
  WardFacts facts_;
  std::map<int, Notes> notes_;  // by tag
  double firstEntryAt_ = 0;
  double lastEntryAt_ = -kNever;
  double doctorBusySince_ = 0;
};

}  // namespace wardrun
