/*
 * Hands the doctor her next job only when she is ready and standing still, so `playDoctor` can be
 * called again and again and does nothing while she is busy or the queue is empty.
 */
#include "hospital/floor/DoctorQueue.h"

#include "character/Character.h"

namespace wardrun {

bool DoctorQueue::isDoctorFree() const {
  return doctor_.isCharReady && !doctor_.isWalking();
}

void DoctorQueue::playDoctor() {
  if (jobs_.empty() || !isDoctorFree()) return;
  const DoctorActions job = jobs_.front();
  jobs_.pop_front();
  doctor_.moveToward(job.position, job.position, job.stationKind, job.stationIndex);
}

void DoctorQueue::dropJobsAt(int stationKind, int stationIndex) {
  std::erase_if(jobs_, [&](const DoctorActions& job) {
    return job.stationKind == stationKind && job.stationIndex == stationIndex;
  });
}

}  // namespace wardrun
