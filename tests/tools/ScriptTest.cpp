/*
 * Feeds script lines to a live game and judges the JSON answers. The tests go through run(), which
 * returns the last answer and leaves the script's overall success in succeeded_. The fixture is
 * itself the driver that the script plays on, so the game's state carries over from one run() to
 * the next within a test.
 */
#include "tools/play/Script.h"

#include <sstream>

#include "engine/WallClock.h"
#include "tests/support/GameTest.h"
#include "tools/play/Command.h"

namespace wardrun {
namespace {

class Script : public GameTest {
 protected:
  // The answer to the last line.
  Json run(const std::string& lines) {
    std::istringstream script(lines);
    std::stringstream answers;
    succeeded_ = runScript(*this, script, answers);
    std::string last;
    for (std::string line; std::getline(answers, line);) last = line;
    return Json::parse(last);
  }

  bool succeeded_ = false;
};

TEST_F(Script, StoredValuesKeepTheirType) {
  for (const std::string value : {"-7", "2.0", "true", R"("two words")", R"("7")"}) {
    // Compares the dumped text, so 2.0 may not come back as 2, nor the string "7" as a number. The
    // blank line between must not count as a bad command.
    EXPECT_EQ(run("set \"a key\" " + value + "\n\nget \"a key\"")["value"].dump(), value);
    EXPECT_TRUE(succeeded_);
  }
  EXPECT_TRUE(run("get unset")["value"].is_null());
}

TEST_F(Script, ABadLineAnswersAnErrorAndFailsTheRun) {
  // A fresh run for each line, so that one failure cannot hide behind another. 99999999999 is
  // beyond a 32-bit integer.
  for (const char* line :
       {"dance", "wait", "wait soon", "wait -1", "tap 1", "tap 1 nan", "get \"open",
        "set k 99999999999", "set k word", "shot /no/such/f.png", "character 9 1", "character 1 12",
        "minigame Chess", "minigame GH_PP_HeartBeat 7", "autoplay soon"}) {
    EXPECT_TRUE(run(line).contains("error")) << line;
    EXPECT_FALSE(succeeded_) << line;
  }
}

TEST_F(Script, AMissingResourceFailsTheRun) {
  director().runningScene()->add(sprite("NoSuchPicture.png"));
  // The run must also take the bad resource off the list, or the fixture's destructor would find
  // it and fail the test.
  run("tree");
  EXPECT_FALSE(succeeded_);
}

TEST_F(Script, TheTreeListsWhatShowsInDrawOrder) {
  EXPECT_EQ(run("wait 1.5\ntree")["nodes"].size(), 4U) << "the title is still at scale 0";
  // Goes on from the 1.5 seconds above, so the tree is read at 3.5.
  const Json nodes = run("wait 2\ntree")["nodes"];
  ASSERT_EQ(nodes.size(), 5U);
  EXPECT_EQ(nodes[1]["class"], "Mainscreen");
  EXPECT_EQ(nodes[2]["box"], Json({0, 0, 1136, 640}));
  EXPECT_EQ(nodes[3]["tag"], 11);
  EXPECT_EQ(nodes[4]["picture"], "MS_PlayBtn.png");
}

TEST_F(Script, ShowsACharacterInMidGesture) {
  EXPECT_FLOAT_EQ(run("character 2 1 2")["seconds"], 1.9F);
  // One second into a gesture of 1.9, the arm is turned.
  run("character 2 1 2\nwait 1");
  EXPECT_TRUE(succeeded_);
  const Sprite* forearm = shownPicture("CharBoy2Front_HandRightMiddle.png");
  ASSERT_TRUE(forearm);
  EXPECT_NE(forearm->rotation(), 0);
}

TEST_F(Script, ShowsACharacterWalkingOnTheSpot) {
  run("character 1 3 walk\nwait 0.1");
  EXPECT_TRUE(succeeded_);
  const Sprite* thigh = shownPicture("CharBoy1Side_LegLeftUp.png");
  ASSERT_TRUE(thigh);
  EXPECT_NE(thigh->rotation(), 0);
  // 568 is the middle of the 1136 wide screen; the slack leaves room for the leg's swing.
  EXPECT_NEAR(thigh->screenBox().centre().x, 568, 40) << "it walked away";
  EXPECT_TRUE(run("character 1 5 walk").contains("error"));
}

TEST_F(Script, OpensAMiniGameForAPatient) {
  run("minigame GH_PP_HeartBeat 6\nwait 1");
  EXPECT_TRUE(succeeded_);
  EXPECT_TRUE(shownPicture("GH_HC_Body_Char_KidBoy2.png"));
}

TEST_F(Script, AutoplayCanStopBeforeTheLevelEnds) {
  const Json stopped = run("level 1 1\nautoplay 20");
  EXPECT_TRUE(succeeded_);
  EXPECT_FALSE(stopped.contains("won")) << stopped;
  EXPECT_EQ(stopped["patients"], 3);
  EXPECT_GE(stopped["seconds"], 20);
  EXPECT_LT(stopped["seconds"], 20.5);
  // Resumes the same level, where the first call left it.
  const Json ended = run("autoplay");
  EXPECT_EQ(ended["won"], true) << ended;
  EXPECT_EQ(ended["served"], 3);
}

TEST_F(Script, TheWallClockMovesWithTheGameAndInTheBackground) {
  const std::time_t start = wallTime();
  run("wait 2\naway 3600\nmonkey 10");
  // 2 + 3600 + 10 seconds: played, spent away and played by the monkey.
  EXPECT_EQ(wallTime() - start, 3612);
}

}  // namespace
}  // namespace wardrun
