/*
 * Tests the save store through what can befall a game: restarts, kills, damaged or missing files,
 * a full disk and a second instance. Most tests save numbered ticks, in which every key holds the
 * same number, so a half-written tick can be told from a whole one. Reopening the folder then
 * shows what survived, and the messages gathered in the fixture show what the player was told.
 * Kills, limits and changes of user happen in forked children, since they could not be undone in
 * the test's own process.
 */
#include "engine/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

#include "tests/support/TempDir.h"

namespace wardrun {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kKeys = 300;

std::string contentOf(const fs::path& path) {
  std::ostringstream content;
  content << std::ifstream(path, std::ios::binary).rdbuf();
  return content.str();
}

// One tick's work: enough keys to span several pages of the file.
void saveTick(Store& store, int tick) {
  for (int key = 0; key < kKeys; ++key) store.setInt("key" + std::to_string(key), tick);
  store.commit();
}

// The tick that all keys agree on, or -1.
int savedTick(const Store& store) {
  // An unset key reads as 0, so a new store agrees on tick 0, while -1 means a torn tick.
  const int tick = store.getInt("key0");
  for (int key = 1; key < kKeys; ++key) {
    if (store.getInt("key" + std::to_string(key)) != tick) return -1;
  }
  return tick;
}

// These commits bring nothing new. They give the store its chance to write what it could not save
// earlier.
void idle(Store& store) {
  for (int tick = 0; tick < 60; ++tick) store.commit();
}

// The log may not exist, which counts as no bytes rather than as an error.
std::uintmax_t bytesOf(const fs::path& file) {
  std::error_code missing;
  const std::uintmax_t bytes = fs::file_size(file, missing);
  return missing ? 0 : bytes;
}

// This goes through a pipe as raw bytes, so it must stay free of pointers and small enough for a
// pipe to take it in one piece.
struct Report {
  int tick;
  std::uintmax_t logBytes;
};

// A process that plays until it is killed, and reports each tick once it is saved.
class PlayingChild {
 public:
  PlayingChild(const std::function<std::unique_ptr<Store>()>& open, const fs::path& log) {
    int ends[2];
    if (pipe(ends) != 0) std::abort();
    child_ = fork();
    if (child_ == 0) {
      // The child opens the store itself, because an SQLite connection must not be carried across
      // a fork. The loop below has no end, so the child never gets back into the test's code.
      const auto store = open();
      for (int tick = savedTick(*store) + 1;; ++tick) {
        saveTick(*store, tick);
        // The report follows the commit, so a tick that the parent has read about must survive a
        // kill.
        const Report report{tick, bytesOf(log)};
        if (write(ends[1], &report, sizeof report) < 0) _exit(1);
      }
    }
    // While the parent held this end open, reading from the pipe would never come to an end, and
    // the loop in kill would hang.
    close(ends[1]);
    reports_ = ends[0];
  }
  PlayingChild(const PlayingChild&) = delete;
  PlayingChild& operator=(const PlayingChild&) = delete;
  ~PlayingChild() { kill({}); }

  // False once the child has gone.
  bool next(Report& report) const { return read(reports_, &report, sizeof report) > 0; }

  // Gives the last report, or `last` when there was none since.
  Report kill(Report last) {
    // This covers the destructor's call after an earlier kill, and a failed fork too: signalling
    // process -1 would reach every process the user may signal.
    if (child_ <= 0) return last;
    ::kill(child_, SIGKILL);
    // Once the child is gone its end of the pipe is closed, so the loop below reads the reports
    // still waiting and then stops.
    waitpid(std::exchange(child_, 0), nullptr, 0);
    while (next(last)) continue;
    close(reports_);
    return last;
  }

 private:
  pid_t child_;
  int reports_;
};

// Runs `work`, expectations and all, in a process whose limits and death do not touch ours.
void inChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    // _exit does not flush stdio, so without this the text of a failed expectation could be lost.
    // The exit status carries the failure itself to the parent.
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

// Permissions do not bind root.
void becomeOrdinaryUser(const fs::path& home) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) return;
  // The folder has to change hands first, since after setuid the process may no longer give it
  // away.
  ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(setuid(kNobody), 0);
}

void limitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, and it stays within the hard one, so it can be raised again
  // later.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreTest : public testing::Test {
 protected:
  std::unique_ptr<Store> open() {
    return Store::open(folder, [this](const std::string& message) { told.push_back(message); });
  }

  // Leaves tick 1 in the backup and tick 2 in the save.
  void playTwice() {
    // Each store is a temporary that closes at the end of its line, so these are two whole runs.
    saveTick(*open(), 1);
    saveTick(*open(), 2);
  }

  // Leaves the tick in SQLite's log, as a kill does.
  void playAndDie(int tick) {
    inChild([&] {
      const auto store = open();
      saveTick(*store, tick);
      // Leaving this way skips the store's destructor, which would fold the log into the file.
      _exit(0);
    });
  }

  void setWritable(bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& entry : fs::directory_iterator(folder)) {
      // A read-only folder keeps files from being made or removed in it, but those already there
      // can still be written unless they lose the permission themselves.
      fs::permissions(entry, fs::perms::owner_write, change);
    }
    fs::permissions(folder, fs::perms::owner_write, change);
  }

  TempDir home;
  // The characters ?, # and % have a meaning in the URIs that SQLite accepts as file names, so a
  // path used there must be escaped. Neither folder exists yet, and opening the store has to make
  // both.
  fs::path folder = home.path() / "my saves?#%20" / "wardrun";
  fs::path file = folder / "progress.db";
  fs::path log = folder / "progress.db-wal";
  std::vector<std::string> told;
};

TEST_F(StoreTest, EveryValueSurvivesARestartWithItsType) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::pair<std::string, Store::Value> entries[] = {
      {"lowest", INT_MIN},
      {"whole float", 2.0f},
      {"third", 1.0f / 3},
      {"forever", kInfinity},
      {"never", -kInfinity},
      {"yes", true},
      {"no", false},
      {"digits", "007"},
      {"", ""},
      {"병원 '医院\"", "Hôpital\n医院"},
      {"zero byte", std::string("a\0b", 3)},
  };
  {
    const auto store = open();
    // The later bool must replace the type as well as the value.
    store->setString("yes", "of another type at first");
    store->commit();
    for (const auto& [key, value] : entries) store->set(key, value);
    store->commit();
  }

  const auto store = open();
  for (const auto& [key, value] : entries) EXPECT_EQ(store->find(key), value) << key;
  EXPECT_EQ(store->find("unset"), std::nullopt);
  // Asking for another type gives 0 or an empty text; digits are not converted.
  EXPECT_EQ(store->getInt("digits"), 0);
  EXPECT_EQ(store->getString("lowest"), "");
  EXPECT_THAT(told, IsEmpty());
}

TEST_F(StoreTest, AKillLeavesAWholeTickAndLosesNoCommittedOne) {
  for (int round = 0; round < 25; ++round) {
    PlayingChild child([this] { return open(); }, log);

    // Even rounds strike during the start, odd ones during play.
    Report committed{};
    if (round % 2 == 1) {
      EXPECT_TRUE(child.next(committed));
    }
    usleep(round * 400);
    committed = child.kill(committed);

    // A later tick is fine, as the child may die between a commit and its report. A torn one gives
    // -1 and fails.
    ASSERT_GE(savedTick(*open()), committed.tick) << "round " << round;
    ASSERT_THAT(told, IsEmpty());
  }
}

// The log of commits is folded into the file on another thread, and then starts over.
TEST_F(StoreTest, AKillWhileTheLogIsFoldedInOrAQuitAfterLongPlayLosesNothing) {
  // SQLite's pages with their headers, as many as make the log be folded in.
  constexpr std::uintmax_t kLongLog = 1000 * (4096 + 24);
  for (int round = 0; round < 6; ++round) {
    PlayingChild child([this] { return open(); }, log);
    // Each round strikes a little later after the log has grown long.
    Report committed{};
    // The count stays at -1 until the log is first long and then rises with each report, even if
    // the log starts over. Round 0 strikes at once, round 5 twenty ticks later.
    for (int after = -1; after < round * 4;) {
      ASSERT_TRUE(child.next(committed));
      if (after >= 0 || committed.logBytes >= kLongLog) ++after;
    }
    committed = child.kill(committed);
    // Opened and closed, the store folds in and removes what the kill left.
    ASSERT_GE(savedTick(*open()), committed.tick) << "round " << round;
  }

  constexpr int kTicks = 400;
  std::uintmax_t longest = 0;
  {
    const auto store = open();
    for (int tick = 1; tick <= kTicks; ++tick) {
      saveTick(*store, tick);
      longest = std::max(longest, bytesOf(log));
    }
  }
  // The log must start over now and then, or 400 ticks would make it grow without bound.
  EXPECT_LT(longest, 2 * kLongLog);
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(savedTick(*open()), kTicks);
  EXPECT_THAT(told, IsEmpty());
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheBackupRestored) {
  playTwice();
  const std::string good = contentOf(file);
  // In turn: an empty file, a cut inside the header, the first two pages alone, three bytes
  // missing at the end, no database at all, and two good pages followed by rubbish.
  const std::string damages[] = {
      "",
      good.substr(0, 50),
      good.substr(0, 8192),
      good.substr(0, good.size() - 3),
      std::string(good.size(), 'x'),
      good.substr(0, 8192) + std::string(good.size() - 8192, '\xff'),
  };

  int number = 0;
  for (const std::string& damage : damages) {
    SCOPED_TRACE(++number);
    std::ofstream(file, std::ios::binary) << damage;
    told.clear();
    EXPECT_EQ(savedTick(*open()), 1);
    // The second opening finds a sound save, so it reads the same tick and adds no message.
    EXPECT_EQ(savedTick(*open()), 1);
    EXPECT_THAT(told, ElementsAre(HasSubstr("restored")));

    // Files set aside earlier stay in the folder, so the suffix counts up along with the damages.
    const fs::path aside = folder / ("progress.db.damaged-" + std::to_string(number));
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_EQ(contentOf(aside), damage);
  }
}

TEST_F(StoreTest, ALostSaveComesBackFromTheBackupWithoutItsStaleLog) {
  playTwice();
  // Opening for tick 3 moves the backup on to tick 2, and the kill leaves tick 3 in the log. That
  // log does not belong to the restored file, so 2 must come back.
  playAndDie(3);
  fs::remove(file);
  EXPECT_EQ(savedTick(*open()), 2);
  EXPECT_EQ(savedTick(*open()), 2);
  EXPECT_THAT(told, ElementsAre(HasSubstr("restored")));
}

TEST_F(StoreTest, WithoutAUsableBackupTheGameStartsAfreshAndKeepsBothFiles) {
  playTwice();
  std::ofstream(file) << "garbage";
  std::ofstream(folder / "progress.db.backup") << "more garbage";
  {
    const auto store = open();
    EXPECT_EQ(savedTick(*store), 0);
    saveTick(*store, 5);
  }
  EXPECT_EQ(savedTick(*open()), 5);
  EXPECT_THAT(told, ElementsAre(HasSubstr("afresh")));
  EXPECT_EQ(contentOf(folder / "progress.db.damaged-1"), "garbage");
  EXPECT_EQ(contentOf(folder / "progress.db.backup.damaged-1"), "more garbage");
}

TEST_F(StoreTest, AFullDiskOrReadOnlyFolderIsToldOnceAndRetried) {
  const std::function<void(bool)> obstacles[] = {
      [](bool writable) { limitFileSize(writable ? RLIM_INFINITY : 0); },
      [this](bool writable) { setWritable(writable); },
  };
  inChild([&] {
    becomeOrdinaryUser(home.path());
    for (const auto& allowWrites : obstacles) {
      for (const bool afterKill : {false, true}) {
        playTwice();
        // Tick 3 is then in the log alone, and the store has to read it from there although it
        // cannot write.
        if (afterKill) playAndDie(3);

        allowWrites(false);
        auto store = open();
        const int loaded = savedTick(*store);
        for (int tick = 4; tick <= 100; ++tick) saveTick(*store, tick);
        allowWrites(true);
        idle(*store);

        // A copy shows what a kill would leave, without the store's last try on closing.
        const TempDir copy;
        fs::copy(folder, copy.path());
        EXPECT_EQ(savedTick(*Store::open(copy.path(), {})), 100);
        EXPECT_EQ(loaded, afterKill ? 3 : 2);
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(HasSubstr("cannot be saved")));
      }
    }
  });
}

TEST_F(StoreTest, AFolderThatCannotBeMadeYetGetsEverythingLater) {
  const std::string obstacle = home.write("my saves?#%20", "a file in the folder's way");
  auto store = open();
  saveTick(*store, 1);
  EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be saved")));

  fs::remove(obstacle);
  // Closing makes a last try, which now finds the way free and saves the tick held in memory.
  store.reset();
  EXPECT_EQ(savedTick(*open()), 1);
}

TEST_F(StoreTest, ASaveThatCouldNotBeReadIsNeverWrittenOver) {
  inChild([&] {
    becomeOrdinaryUser(home.path());
    playTwice();
    fs::permissions(file, fs::perms::none);
    auto store = open();
    // From here on the file could be written, but the store has not seen what is in it. Tick 9
    // must be dropped rather than replace tick 2.
    fs::permissions(file, fs::perms::owner_all);
    saveTick(*store, 9);
    store.reset();

    EXPECT_THAT(told, ElementsAre(HasSubstr("cannot be read")));
    EXPECT_EQ(savedTick(*open()), 2);
  });
}

TEST_F(StoreTest, ASecondInstanceIsRefusedUntilTheFirstHasGone) {
  auto first = open();
  saveTick(*first, 1);
  EXPECT_EQ(open(), nullptr);
  EXPECT_THAT(told, ElementsAre(HasSubstr("already running")));
  // The refused opening must leave the first store in place as the current one, and still able to
  // save.
  EXPECT_EQ(&store(), first.get());

  saveTick(*first, 2);
  first.reset();
  EXPECT_EQ(savedTick(*open()), 2);
}

TEST(SaveFolderTest, TheDefaultFollowsTheXdgRules) {
  inChild([] {
    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultSaveFolder(), "/data/wardrun");
    // An empty variable counts as unset.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(defaultSaveFolder(), "/home/ada/.local/share/wardrun");
  });
}

}  // namespace
}  // namespace wardrun
