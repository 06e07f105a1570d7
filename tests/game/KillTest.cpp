// Kills the game at random moments of real play, and looks at what the next launch finds.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <csignal>

#include "engine/Random.h"
#include "frame/HospitalData.h"
#include "frame/Progress.h"
#include "tests/support/Polling.h"
#include "tests/support/Process.h"
#include "tools/play/Driver.h"

namespace wardrun {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSeries = 8;
constexpr int kKillsInSeries = 25;
// The first levels are the shortest.
constexpr int kLevelsPlayed = 3;
constexpr char kAnswer[] = "}\n";

// The driver answers each of these, which tells how far a run has come.
std::vector<std::string> visit(int hospital, int level) {
  return {fmt::format("level {} {}", hospital, level), "autoplay", "wait 8", "monkey 20"};
}

// Each series is one player's save, from its first launch on.
class Kill : public testing::TestWithParam<int> {
 protected:
  // Kills within about as long after some answer as the game took to give it, so that the moments
  // spread over the whole visit on a machine of any speed. Says whether the level was won by then.
  bool playAndKill(int hospital, int level, int day) {
    const std::vector<std::string> commands = visit(hospital, level);
    std::string script;
    for (const std::string& command : commands) script += command + '\n';
    Process game({DRIVER_PROGRAM, "--save-dir", saveFolder(), "--seed",
                  std::to_string(random_.next()), "--now",
                  fmt::format("2026-03-{:02}T10:00:00", day),
                  folder_.write("script", script + "monkey 3600\n")});

    const auto start = Clock::now();
    const int answers = static_cast<int>(random_.next() % commands.size());
    EXPECT_TRUE(
        eventually([&] { return game.hasEnded() || game.timesPrinted(kAnswer) >= answers; }));
    if (answers > 0) lastWait_ = Clock::now() - start;
    std::this_thread::sleep_for(lastWait_ * random_.between(0, 1));
    kill(game.id(), SIGKILL);
    EXPECT_EQ(game.waitForExit(), 128 + SIGKILL) << game.output();
    return game.timesPrinted(R"("won":true)") > 0;
  }

  void expectWholeProgress(int hospital) {
    SCOPED_TRACE(fmt::format("hospital {}", hospital));
    Running_View = hospital;
    int total = 0;
    int reach = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
      const int stars = getHowManyStarInPerticularLevelOfShop(level - 1);
      int& starsBefore = stars_[hospital - 1][level - 1];
      EXPECT_GE(stars, std::exchange(starsBefore, stars)) << "level " << level;
      EXPECT_EQ(getCurLevel_DiamondStatus(level), stars > 0) << "level " << level;
      total += stars;
      if (stars > 0) reach = level;
    }
    EXPECT_EQ(getShopStar(hospital), total);
    EXPECT_EQ(getLevelReach(), reach);
    EXPECT_GT(currentHospital().getLevel(currentHospital().stationType(kWaitingChair), 0), 0);
  }

  std::string saveFolder() const { return folder_.path() / "save"; }

  TempDir folder_;
  RandomStream random_{static_cast<std::uint64_t>(GetParam())};
  Clock::duration lastWait_ = std::chrono::milliseconds(20);
  std::array<std::array<int, kLevelCount>, kHospitalCount> stars_{};
};

TEST_P(Kill, TheNextLaunchFindsWholeProgress) {
  for (int run = 0; run < kKillsInSeries && !HasFailure(); ++run) {
    const int hospital = 1 + run % kHospitalCount;
    const int level = 1 + static_cast<int>(random_.next() % kLevelsPlayed);
    const int day = 1 + run / 4;
    const bool won = playAndKill(hospital, level, day);

    // A copy, so that the next run too starts from what the kill left.
    const TempDir copy;
    std::error_code noFolderYet;
    std::filesystem::copy(saveFolder(), copy.path(), noFolderYet);
    auto save = Store::open(copy.path(), [](const std::string& text) { ADD_FAILURE() << text; });
    ASSERT_NE(save, nullptr);
    Driver nextLaunch(std::move(save), 1, parseLocalTime(Driver::kDefaultTime).value());
    nextLaunch.wait(2);

    for (int each = 1; each <= kHospitalCount; ++each) expectWholeProgress(each);
    EXPECT_TRUE(!won || stars_[hospital - 1][level - 1] > 0) << "a win was shown and then lost";
    EXPECT_GE(std::min({getCoin(), getDiamond(), getTools()}), 0);
    for (int powerUp = 1; powerUp <= kPowerUpCount; ++powerUp) EXPECT_GE(getPowerCount(powerUp), 0);
  }
  EXPECT_NE(stars_, decltype(stars_){}) << "no run came as far as a win";
}

INSTANTIATE_TEST_SUITE_P(Series, Kill, testing::Range(0, kSeries));

}  // namespace
}  // namespace wardrun
