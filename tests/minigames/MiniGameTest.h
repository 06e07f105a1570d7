// A fixture that opens mini-games over a stand-in floor, which notes their reports.
#pragma once

#include <gmock/gmock.h>

#include "minigames/MiniGame.h"
#include "minigames/MiniGameHost.h"
#include "tests/support/GameTest.h"
#include "tools/play/MiniGameSolver.h"

namespace wardrun {

class MiniGameTest : public GameTest {
 protected:
  static constexpr int kStationKind = 5;
  static constexpr int kStationIndex = 2;

  struct Host : Layer, MiniGameHost {
    void ActivityDoneCallBack(int stationKind, int stationIndex) override {
      EXPECT_EQ(stationIndex, kStationIndex);
      reportedKind = stationKind;
      ++reports;
    }

    int reports = 0;
    int reportedKind = 0;
  };

  MiniGameTest() {
    director().replaceScene(make<Scene>());
    tick();
    host_ = director().runningScene()->add(make<Host>());
  }

  // Opens the game in place of the last one and lets `seconds` pass.
  void open(MiniGameId id, double seconds = 0.6, int stationKind = kStationKind) {
    host_->removeAllChildren();
    host_->reports = 0;
    game_ = host_->add(createMiniGame(id, stationKind, kStationIndex));
    openedAt_ = director().tickCount();
    wait(seconds);
  }

  // From the opening until the hint hand is first seen. The crack fill's hand rests once before
  // it shows.
  static double handSeenAfter(MiniGameId id) { return id == MiniGameId::kCrackFill ? 5.3 : 1.1; }

  double secondsOpen() const {
    return static_cast<double>(director().tickCount() - openedAt_) * kTickSeconds;
  }
  void makeMove() { makeMiniGameMove(*this, *game_.get()); }
  static int countShown(std::string_view picture) {
    return static_cast<int>(shownPictures(picture).size());
  }
  static int timesPlayed(const std::string& effect) {
    return static_cast<int>(std::ranges::count(audio().takeStartedEffects(), effect));
  }

  Host* host_;
  Weak<MiniGame> game_;

 private:
  std::int64_t openedAt_ = 0;
};

}  // namespace wardrun
