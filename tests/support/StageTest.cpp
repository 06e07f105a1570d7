/*
 * Drives a director by explicit ticks, so game time moves in whole steps that the test controls.
 */
#include "tests/support/StageTest.h"

#include <cmath>

#include "engine/Resources.h"

namespace wardrun {

StageTest::StageTest() {
  director_.replaceScene(make<Scene>());
  tick();
}

StageTest::~StageTest() {
  EXPECT_EQ(takeBadResources(), std::vector<std::string>{});
}

void StageTest::tick(int count) {
  for (int i = 0; i < count; ++i) director_.tick();
}

void StageTest::wait(double seconds) {
  // Rounded, since a product just under a whole tick would otherwise lose that tick.
  tick(static_cast<int>(std::lround(seconds * kTicksPerSecond)));
}

void StageTest::tap(Vec2 point) {
  director_.input().touchDown(point);
  director_.input().touchUp(point);
}

}  // namespace wardrun
