// The real program, in a real window on a virtual display, with a real mouse and keyboard.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <optional>

#include "engine/Store.h"
#include "tests/support/Polling.h"
#include "tests/support/Process.h"

namespace wardrun {
namespace {

using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

constexpr char kGame[] = BUILD_FOLDER "/wardrun";

// What the title screen asks of its host when it comes alive, and when Play is pressed.
constexpr char kTitleIsUp[] = "AppActivity.showMore";
constexpr char kPlayPressed[] = "AppActivity.hideMore";

// Takes the left side by value, so joining words to a shared constant such as kIsolated leaves the
// constant as it was.
Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Keeps a program away from the developer's own display and speakers.
const Words kIsolated = {"env",
                         "-u",
                         "DISPLAY",
                         "-u",
                         "WAYLAND_DISPLAY",
                         "-u",
                         "SDL_VIDEODRIVER",
                         "XDG_RUNTIME_DIR=/nonexistent",
                         "SDL_AUDIODRIVER=dummy",
                         "WARDRUN_LOG=debug"};

TEST(CommandLine, AnswersWithoutADisplay) {
  const struct {
    Words options;
    bool succeeds;
    const char* says;
  } cases[] = {
      {{"--help"}, true, "--save-dir DIR"},
      {{"--version"}, true, "Ward Run 1."},
      {{"--cheat"}, false, "--cheat"},
      {{"--save-dir"}, false, "--save-dir"},
      {{"--save-dir", ""}, false, "needs a folder"},
      {{"--save-dir", "save"}, false, "display"},
  };
  for (const auto& [options, succeeds, says] : cases) {
    // env reads its settings first, then the program, then that program's options, so the three
    // parts must be joined in this order.
    Process game(kIsolated + Words{kGame} + options);
    const int status = game.waitForExit();
    // A refusal must come from the game itself: env answers 127 when it cannot find the program,
    // and that must not pass for one.
    EXPECT_TRUE(succeeds ? status == 0 : status > 0 && status < 127) << says << ": " << status;
    EXPECT_THAT(game.output(), HasSubstr(says));
  }
}

// Gives each test a display server and a save folder of its own. A test starts the game with
// reachesTitle(), which also finds the window that the later clicks and keys need.
class DesktopGame : public testing::Test {
 protected:
  void SetUp() override {
    // The server picks a free display, and prints its number once it is ready.
    const std::string numberFile = folder_.path() / "display";
    // The shell opens descriptor 3 on the file, whose path arrives as $0 and so needs no quoting.
    // exec then puts the server in the shell's place, so the process held here is the server
    // itself.
    server_.emplace(Words{
        "sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>\"$0\"", numberFile});
    // The newline marks a complete number; without waiting for it, the 1 of a 12 could be taken
    // for the display.
    ASSERT_TRUE(eventually([&] { return readFile(numberFile).ends_with('\n'); }))
        << server_->output();
    // kIsolated removes DISPLAY and this setting, coming later in the env command, puts the
    // private one in its place.
    onDisplay_ = kIsolated + Words{fmt::format("DISPLAY=:{}", std::stoi(readFile(numberFile)))};
  }

  void TearDown() override {
    // Shows the game's own output for failed tests; game_ is empty if the test failed before
    // starting it.
    if (HasFailure() && game_) fmt::print("The game printed:\n{}", game_->output());
  }

  std::string saveFolder() const { return folder_.path() / "save"; }
  Words commandFor(const Words& program) const {
    return onDisplay_ + program + Words{"--save-dir", saveFolder()};
  }

  // `program` may start with settings for its environment.
  bool reachesTitle(const Words& program = {kGame}) {
    game_.emplace(commandFor(program));
    if (!game_->waitFor(kTitleIsUp)) return false;
    // Waits until the window exists. stol drops the line break after the number, and throws if
    // xdotool printed no number at all.
    window_ = std::to_string(std::stol(xdotool({"search", "--sync", "--name", "^Ward Run$"})));
    // With the window in the corner, clickMessage() can use fixed places on the screen.
    xdotool({"windowmove", window_, "0", "0"});
    return true;
  }

  std::string xdotool(const Words& words) const {
    Process tool(onDisplay_ + Words{"xdotool"} + words);
    tool.waitForExit();
    return tool.output();
  }

  // The button is still rising when the title comes alive, so it may take several clicks.
  bool clickPressesPlay(int x, int y) {
    // Remembers the earlier presses, so that only a new one counts as success; the click is
    // repeated until it comes.
    const int before = game_->timesPrinted(kPlayPressed);
    return eventually([&] {
      xdotool(
          {"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "1"});
      return game_->timesPrinted(kPlayPressed) > before;
    });
  }

  // In the corner of a window that is still where it opened.
  void clickMessage() const { xdotool({"mousemove", "1190", "800", "click", "1"}); }

  // Repeats the key until the game ends, as a single one may come before the window has the focus.
  // The game must then leave with status 0, after asking its host to quit and without complaining
  // of anything it cannot use.
  void expectEscapeToQuit() {
    EXPECT_TRUE(eventually([&] {
      xdotool({"windowfocus", window_, "key", "Escape"});
      return game_->hasEnded();
    }));
    EXPECT_EQ(game_->waitForExit(), 0);
    EXPECT_THAT(game_->output(), HasSubstr("AppActivity.getInstance"));
    EXPECT_THAT(game_->output(), Not(HasSubstr("cannot use")));
  }

  // Turns whatever the store complains of into a test failure. Both callers wait for the game's
  // exit before they open its save.
  std::unique_ptr<Store> openSave() const {
    return Store::open(saveFolder(), [](const std::string& trouble) { ADD_FAILURE() << trouble; });
  }

  // Members are destroyed in reverse order, so the folder outlasts the server and the game that
  // use it.
  TempDir folder_;
  std::optional<Process> server_;
  std::optional<Process> game_;
  Words onDisplay_;
  std::string window_;
};

TEST_F(DesktopGame, TakesAClickAndHasSavedWhenKilled) {
  ASSERT_TRUE(reachesTitle());
  EXPECT_TRUE(clickPressesPlay(568, 410));

  // SIGKILL cannot be caught, so nothing can be saved on the way out: the 500 coins must already
  // be in the save.
  kill(game_->id(), SIGKILL);
  game_->waitForExit();
  EXPECT_EQ(openSave()->getInt("GameCoin"), 500);
}

TEST_F(DesktopGame, MapsClicksWhenResized) {
  ASSERT_TRUE(reachesTitle());
  // At the first size, and upside down, this point is far from the button.
  xdotool({"windowsize", "--sync", window_, "600", "1000"});
  EXPECT_TRUE(clickPressesPlay(300, 640));
}

TEST_F(DesktopGame, PlaysWithoutAnAudioDevice) {
  // This setting stands after the dummy driver of kIsolated, and env lets the later one win.
  ASSERT_TRUE(reachesTitle({"SDL_AUDIODRIVER=absent", kGame}));
  expectEscapeToQuit();
}

TEST_F(DesktopGame, SleepsInTheBackgroundAndComesBack) {
  ASSERT_TRUE(reachesTitle());
  xdotool({"windowunmap", window_});
  ASSERT_TRUE(game_->waitFor("background at tick"));

  // A loop that ticked, polled or spun would keep changing the main thread's counters.
  const std::string counters = fmt::format("/proc/{0}/task/{0}/schedstat", game_->id());
  std::string last;
  int unchanged = 0;
  EXPECT_TRUE(eventually([&] {
    const std::string now = readFile(counters);
    // exchange() stores the new reading and returns the one before. Equal readings add up and a
    // single change sets the count back to 0, so 25 in a row are needed.
    unchanged = now == std::exchange(last, now) ? unchanged + 1 : 0;
    return unchanged == 25;
  }));

  xdotool({"windowmap", window_});
  ASSERT_TRUE(game_->waitFor("foreground at tick"));
  expectEscapeToQuit();
  EXPECT_TRUE(openSave()->getBool("isMinumizeForTime"));
}

TEST_F(DesktopGame, RefusesASecondInstance) {
  ASSERT_TRUE(reachesTitle());
  // commandFor() gives it the same save folder as the running game, which is what the two collide
  // over.
  Process second(commandFor({kGame}));
  EXPECT_TRUE(second.waitFor("already running")) << second.output();
  EXPECT_TRUE(eventually([&] {
    clickMessage();
    return second.hasEnded();
  }));
  EXPECT_EQ(second.waitForExit(), 1);
  // The first game must be unharmed by the second and still quit in the normal way.
  expectEscapeToQuit();
}

TEST_F(DesktopGame, TellsOfADamagedSaveUntilClickedAndThenPlays) {
  std::filesystem::create_directory(saveFolder());
  folder_.write("save/progress.db", "This is no database.");
  game_.emplace(commandFor({kGame}));
  ASSERT_TRUE(game_->waitFor("was damaged"));

  // Gives the title time to come up by itself, so that the 0 below means the game is waiting for
  // the click.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(game_->timesPrinted(kTitleIsUp), 0);
  EXPECT_TRUE(eventually([&] {
    clickMessage();
    return game_->timesPrinted(kTitleIsUp) > 0;
  }));
}

TEST_F(DesktopGame, RunsOnceInstalled) {
  // The spaces are there to catch a path that is split or left unquoted somewhere.
  const std::filesystem::path prefix = folder_.path() / "an installed game";
  Process install({CMAKE_PROGRAM, "--install", BUILD_FOLDER, "--prefix", prefix});
  ASSERT_EQ(install.waitForExit(), 0) << install.output();
  EXPECT_TRUE(exists(prefix / "share/applications/wardrun.desktop"));
  EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/wardrun.svg"));

  ASSERT_TRUE(reachesTitle({prefix / "bin/wardrun"}));
  expectEscapeToQuit();
}

}  // namespace
}  // namespace wardrun
