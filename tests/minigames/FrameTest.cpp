// What holds for all sixteen games.
#include "minigames/general/CloseUp.h"
#include "tests/minigames/MiniGameTest.h"

namespace wardrun {
namespace {

using enum MiniGameId;
using testing::IsEmpty;

// Runs once per card, so a rule here binds a new game as soon as its card is listed.
class EveryGame : public MiniGameTest, public testing::WithParamInterface<MiniGameCard> {
 protected:
  // Declared before barEnd_, which reads it while the members are being built.
  const MiniGameCard& card_ = GetParam();
  // A general game's bar waits for the board to open.
  const double barEnd_ = card_.hospital == kGeneral ? 15.5 : 15;

  void expectOneReportAndNothingLeft() {
    // Three seconds let a closing popup finish and give a second report time to turn up.
    wait(3);
    EXPECT_FALSE(game_);
    EXPECT_EQ(host_->reports, 1);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  }
};

TEST_P(EveryGame, IsSolvedByTouchesInHalfItsTimeForEveryPatient) {
  for (SelectedCharacter = 1; SelectedCharacter <= kCloseUpTypes; ++SelectedCharacter) {
    SCOPED_TRACE(SelectedCharacter);
    open(card_.id, 0);
    EXPECT_EQ(className(*game_.get()), card_.className);
    EXPECT_TRUE(solveMiniGame(*this));
    EXPECT_LT(secondsOpen(), 7.5);
    // timesPlayed() empties the list of started effects, so this patient's sound is not counted
    // again for the next one.
    EXPECT_EQ(timesPlayed("activity complete particle.mp3"), 1);
    expectOneReportAndNothingLeft();
  }
}

TEST_P(EveryGame, LeftAloneEndsWithItsBar) {
  open(card_.id, 2);
  // The back key at 2 s must neither close the game nor hurry its bar.
  back();
  waitUntil([&] { return host_->reports > 0; }, 20);
  EXPECT_NEAR(secondsOpen(), barEnd_, 0.06);
  EXPECT_EQ(static_cast<bool>(game_), card_.hospital != kGeneral) << "only those shrink away";
  expectOneReportAndNothingLeft();
}

TEST_P(EveryGame, ReportsOnceWhereverInThePlayTheBarEnds) {
  for (double left = 0.1; left < 7; left += 0.2) {
    SCOPED_TRACE(left);
    // With 0.3 s left, a general game has stood untouched for 15.2 s and another for 14.7 s; play
    // then goes on until the popup is gone.
    open(card_.id, barEnd_ - left);
    while (game_) makeMove();
    expectOneReportAndNothingLeft();
  }
}

TEST_P(EveryGame, SurvivesRandomInputAndKeepsItFromTheFloor) {
  // This listener stands for the floor underneath: a touch that arrives while the popup exists
  // fails the test.
  host_->listen({.began = [&](Vec2) {
    EXPECT_FALSE(game_);
    return true;
  }});
  for (int round = 0; round < 10; ++round) {
    open(card_.id, 0);
    while (game_) {
      monkey(0.5);
      // Even rounds mix in proper moves to reach later steps. The game is checked again because
      // the random input may have ended it.
      if (game_ && round % 2 == 0) makeMove();
    }
    EXPECT_LE(timesPlayed("activity complete particle.mp3"), 1);
    expectOneReportAndNothingLeft();
  }
}

TEST_P(EveryGame, HintsUntilLearntOrInTheGeneralHospitalAlways) {
  open(card_.id, handSeenAfter(card_.id));
  EXPECT_TRUE(shown<HintHand>());
  solveMiniGame(*this);
  EXPECT_TRUE(store().getBool(card_.hintKey));
  open(card_.id, handSeenAfter(card_.id));
  EXPECT_EQ(shown<HintHand>() != nullptr, card_.hospital == kGeneral);
}

INSTANTIATE_TEST_SUITE_P(, EveryGame,
                         testing::ValuesIn(miniGameCards().begin(), miniGameCards().end()),
                         [](const auto& test) { return std::string(test.param.className); });

// The general floor names the station; the other games know where they are played.
TEST_F(MiniGameTest, ReportsTheStationKindOfItsHospital) {
  const struct {
    MiniGameId game;
    int kind;
  } cases[] = {
      {kBloodCheck, 7},    {kEarCheck, 7},     {kNoseSurgery, 7}, {kHeadInjury, 7},
      {kHeartBeat, 7},     {kPimpleRemove, 7}, {kBraces, 3},      {kTeethPuzzle, 5},
      {kFractureTeeth, 3}, {kGumGerms, 5},     {kCrackFill, 3},   {kHandPlaster, 4},
      {kHandSurgery, 3},   {kHandXray, 6},     {kKneeSurgery, 5}, {kLegSurgery, 5},
  };
  for (const auto& [game, kind] : cases) {
    SCOPED_TRACE(static_cast<int>(game));
    // Each game is handed 7: kBloodCheck reports that, while kBraces reports its own 3.
    open(game, 0, 7);
    waitUntil([&] { return host_->reports > 0; }, 20);
    EXPECT_EQ(host_->reportedKind, kind);
  }
}

TEST_F(MiniGameTest, StarsDropAsTheBarPassesThem) {
  const struct {
    MiniGameId game;
    std::vector<double> dropsAt;
    int sounds;
  } cases[] = {
      {kBloodCheck, {4.25, 8.75, 11.75}, 0},
      {kBraces, {4.5, 8.5, 11.5}, 3},
      {kKneeSurgery, {4, 9, 12}, 0},
      {kFractureTeeth, {}, 0},
  };
  for (const auto& [game, dropsAt, sounds] : cases) {
    open(game);
    // Drops the sounds of the opening, so that the count below covers the stars alone.
    audio().takeStartedEffects();
    const Sprites stars = shownPictures("TeethProgressStarFull.png");
    ASSERT_EQ(stars.size(), 3);
    std::vector<double> seen;
    while (secondsOpen() < 14.5) {
      tick();
      // seen.size() is the index of the next star to fall. After the third drop it is 3, and the
      // size check keeps it from reading past the end.
      if (seen.size() < stars.size() && stars[seen.size()]->isBusy()) seen.push_back(secondsOpen());
    }
    // Pointwise compares the lengths too, so the empty list of kFractureTeeth means that no star
    // may move.
    EXPECT_THAT(seen, testing::Pointwise(testing::DoubleNear(0.08), dropsAt));
    EXPECT_EQ(audio().takeStartedEffects().size(), sounds);
  }
}

}  // namespace
}  // namespace wardrun
