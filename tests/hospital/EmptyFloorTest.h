// A fixture for the top panel and the popups, on a floor that only counts what they tell it.
#pragma once

#include "hospital/LevelFloor.h"
#include "tests/support/GameTest.h"

namespace wardrun {

struct EmptyFloor : Layer, LevelFloor {
  void TimerOverCallback() override { ++timeOvers; }
  void ResumeAllActivity() override { ++resumes; }

  int timeOvers = 0;
  int resumes = 0;
};

class EmptyFloorTest : public GameTest {
 protected:
  EmptyFloorTest() { enterFloor(); }

  void enterFloor() {
    goTo(sceneWith<EmptyFloor>(), kNoFade);
    floor_ = waitFor<EmptyFloor>();
  }

  bool leavesFloorWithin(double seconds) {
    return waitUntil([] { return director().isChangingScene(); }, seconds);
  }

  EmptyFloor* floor_ = nullptr;
};

}  // namespace wardrun
