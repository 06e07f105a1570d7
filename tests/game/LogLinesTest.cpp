/*
 * Wins whole levels by automatic play and checks the debug log by the beginnings of its lines.
 * Each case names beginnings that must turn up and others that must not. The two cases complement
 * each other: what one level must leave out, the other must write.
 */
#include <algorithm>

#include "tests/support/GameTest.h"
#include "tests/support/LogCapture.h"
#include "tools/play/LevelCommand.h"
#include "tools/play/autoplay/Autoplay.h"

namespace wardrun {
namespace {

class LogLines : public GameTest {
 protected:
  // The debug lines of a level won from its intro to the success popup's coins.
  std::vector<std::string> linesOfAWin(int hospital, int level) {
    // Capturing starts before the intro opens, so that lines written while the level is set up are
    // among those returned.
    const LogCapture log;
    openLevelIntro(*this, hospital, level);
    const auto outcome = autoplay(*this);
    // A level that is not won fails the test without ending it, and its lines are still returned
    // and compared.
    EXPECT_TRUE(outcome && outcome->won) << hospital;
    wait(7);
    return log.debugLines;
  }
};

TEST_F(LogLines, ALevelTellsItsSetUpPlayAndResult) {
  const struct {
    int hospital;
    int level;
    std::vector<std::string_view> starts;
    std::vector<std::string_view> absent;
  } cases[] = {
      // The first level with a mini-game, and one with tools.
      {kGeneral,
       9,
       {"powerup use : 0",
        "UnlockActivityList.at(0) : 51",
        "LevelTotalActivity.at(29) : ",
        "PatientActivityTemp[2] - 0 : ",
        "PatientActivity[2].at(1) : ",
        "51 : ",
        "Max : ",
        "LevelTotalSeconds add : ",
        "Level Time TotalSec : ",
        "Level Time MIN : ",
        "Level Time SEC : ",
        "Level Customer : 14",
        "Level CoinTarget : ",
        "View DOne",
        "AddCoinToPanel Coin : ",
        "AddCoinToPanel Tips : ",
        "\n\ngetCurLevel_GetPerStar1Coin() : ",
        "getCurLevel_GetPerStar3Coin() : ",
        "getCurLevel_GetStar() : ",
        "prevCoin : ",
        "getCoin() : "},
       {"Tool used : "}},
      {kDentist, 1, {"Tool used : "}, {"Level Time TotalSec : ", "View DOne"}},
  };
  for (const auto& [hospital, level, starts, absent] : cases) {
    const std::vector<std::string> lines = linesOfAWin(hospital, level);
    // Only beginnings are compared, because values follow most of them. The two line breaks before
    // getCurLevel_GetPerStar1Coin() belong to that beginning and must match too.
    const auto written = [&lines](std::string_view start) {
      return std::ranges::any_of(
          lines, [start](const std::string& line) { return line.starts_with(start); });
    };
    for (const std::string_view start : starts) EXPECT_TRUE(written(start)) << start;
    for (const std::string_view start : absent) EXPECT_FALSE(written(start)) << start;
    relaunch();
  }
}

}  // namespace
}  // namespace wardrun
