// A fixture that plays the real game by taps, from a fresh install. A resource that is missing or
// malformed fails the test, and so does a text that the translation table lacks.
#pragma once

#include <gtest/gtest.h>

#include "tools/play/Driver.h"
#include "tools/play/Look.h"

namespace wardrun {

class GameTest : public testing::Test, protected Driver {
 protected:
  explicit GameTest(std::uint64_t seed = 1, const std::string& now = kDefaultTime);
  ~GameTest() override;

  // Tap the middle of the topmost such thing in the window, and fail the test if there is none.
  void tapPicture(std::string_view picture);
  void tapText(std::string_view text);

  // Runs until a `T` shows and no change of scene holds the input. Null after `seconds`.
  template <class T>
  T* waitFor(double seconds = 10) {
    waitUntil([] { return !director().isChangingScene() && shown<T>(); }, seconds);
    return shown<T>();
  }
};

}  // namespace wardrun
