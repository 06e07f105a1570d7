// Plays a copy of the game in which every resource of one kind is damaged.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "engine/Resources.h"
#include "tests/support/Polling.h"
#include "tests/support/Process.h"

namespace wardrun {
namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* extension;
  // How much of each file is left, if anything is.
  std::optional<std::size_t> bytes;
  bool canBeWon;
};

class BrokenResources : public testing::TestWithParam<Damage> {
 protected:
  // The game finds its resources beside its own file, so that has to be a real copy.
  fs::path installDamagedCopy() const {
    const fs::path resources = folder_.path() / "resources";
    fs::create_directory(resources);
    for (const fs::path& file : fs::directory_iterator(resourcePath(""))) {
      if (file.extension() != GetParam().extension) {
        fs::create_symlink(file, resources / file.filename());
      } else if (GetParam().bytes) {
        folder_.write((resources / file.filename()).string(),
                      readFile(file).substr(0, *GetParam().bytes));
      }
    }
    fs::copy_file(DRIVER_PROGRAM, folder_.path() / "game");
    return folder_.path() / "game";
  }

  TempDir folder_;
};

TEST_P(BrokenResources, CostALogLineEachAndNothingWorse) {
  std::string script = "wait 2\nshot title.png\nmonkey 30\n";
  for (const char* level : {"level 1 3", "level 2 1", "level 3 2"}) {
    script += fmt::format("{}\n{}\nshot level.png\nmonkey 20\n", level,
                          GetParam().canBeWon ? "autoplay" : "back");
  }
  Process game({installDamagedCopy(), folder_.write("script", script)});
  EXPECT_EQ(game.waitForExit(), EXIT_FAILURE);
  EXPECT_EQ(game.timesPrinted("}\n"), std::ranges::count(script, '\n')) << game.output();
  EXPECT_EQ(game.timesPrinted(R"("won":true)"), GetParam().canBeWon ? 3 : 0);

  std::set<std::string> complaints;
  std::istringstream lines(game.output());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("wardrun: ")) continue;
    EXPECT_THAT(line, testing::HasSubstr(fmt::format("{}\": ", GetParam().extension)));
    EXPECT_TRUE(complaints.insert(line).second) << "said twice: " << line;
  }
  EXPECT_FALSE(complaints.empty());
}

// A picture that has kept its header has its size, and so takes taps; one without has none, nor
// has a missing one, which reading ahead passes over for the game to report.
INSTANTIATE_TEST_SUITE_P(Cut, BrokenResources,
                         testing::Values(Damage{".tmx", 2000, true}, Damage{".plist", 200, true},
                                         Damage{".png", 50, true}, Damage{".png", 10, false},
                                         Damage{".png", std::nullopt, false},
                                         Damage{".TTF", 100, true}));

}  // namespace
}  // namespace wardrun
