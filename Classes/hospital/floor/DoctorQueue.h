// The jobs that the player has given the doctor, which she takes one at a time in that order.
#pragma once

#include <deque>

#include "engine/Geometry.h"

namespace wardrun {

class Character;

struct DoctorActions {
  Vec2 position;
  int stationKind;
  int stationIndex;
};

class DoctorQueue {
 public:
  explicit DoctorQueue(Character& doctor) : doctor_(doctor) {}

  const std::deque<DoctorActions>& jobs() const { return jobs_; }
  bool isDoctorFree() const;

  void addActionInQ(const DoctorActions& job) { jobs_.push_back(job); }
  // Starts the next job, if there is one and she is free.
  void playDoctor();
  void dropJobsAt(int stationKind, int stationIndex);

 private:
  Character& doctor_;
  std::deque<DoctorActions> jobs_;
};

}  // namespace wardrun
