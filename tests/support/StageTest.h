// A fixture with a running, empty scene, an in-memory store and silent audio, for tests of single
// nodes. A resource that is missing or malformed fails the test.
#pragma once

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Store.h"

namespace wardrun {

class StageTest : public testing::Test {
 protected:
  StageTest();
  ~StageTest() override;

  Scene& scene() { return *director_.runningScene(); }
  void tick(int count = 1);
  void wait(double seconds);
  void tap(Vec2 point);

 private:
  Store store_;
  Audio audio_;
  Director director_;
};

}  // namespace wardrun
