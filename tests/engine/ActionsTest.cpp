/*
 * Runs actions and timers on a node in the test scene and checks, after a counted number of ticks,
 * where the node stands and which callbacks have run. Callbacks append letters to one shared
 * string, which shows both how often and in what order they ran. The expected numbers rest on 60
 * ticks a second and on an action's first tick carrying no elapsed time, so 31 ticks bring a
 * one-second action to its half. Timers count their first tick too.
 */
#include "engine/Actions.h"

#include "tests/support/StageTest.h"

namespace wardrun {
namespace {

class Actions : public StageTest {
 protected:
  ActionPtr note(char mark) {
    return call([this, mark] { notes_ += mark; });
  }

  Node* node_ = scene().add(make<Node>());
  std::string notes_;
};

TEST_F(Actions, AChainOfTinyStepsTakesOneATickAndIsNeverIdle) {
  for (const double stepTime : {1e-4, 1e-6}) {
    node_->setPosition({});
    // Each step ends by starting the next. A tick of 1/60 s has room for over 16,000 steps of 1e-6
    // s, yet only one may finish in it.
    Callback step = [&] { node_->run(sequence(moveBy(stepTime, {8, 0}), call(step))); };
    step();
    tick();
    EXPECT_EQ(node_->position().x, 0) << "the first step has no elapsed time";
    for (int i = 1; i <= 5; ++i) {
      tick();
      EXPECT_EQ(node_->position().x, 8 * i);
      EXPECT_TRUE(node_->isBusy());
    }
    // The lambda refers to `step`, which dies at the end of this round, so no action that calls it
    // may be left.
    node_->stopAllActions();
  }
}

TEST_F(Actions, WaitForTheStageAndThroughAPauseOfTheirOwnNodeOnly) {
  Build<Node> offStage = make<Node>();
  offStage->run(note('a'));
  wait(1);
  EXPECT_EQ(notes_, "");

  node_->add(std::move(offStage));
  node_->run(note('b'));
  node_->pause();
  wait(1);
  EXPECT_EQ(notes_, "a");
  node_->resume();
  tick();
  EXPECT_EQ(notes_, "ab");
}

TEST_F(Actions, NodesAdvanceInTheOrderOfTheirFirstAction) {
  Node* other = scene().add(make<Node>());
  node_->run(delay(9));
  other->run(delay(9));
  other->run(note('o'));
  node_->run(note('n'));
  tick();
  EXPECT_EQ(notes_, "no");

  // Stopping gives up the node's place, while the other's delay still holds its own, so the order
  // turns round.
  node_->stopAllActions();
  node_->run(note('n'));
  other->run(note('o'));
  tick();
  EXPECT_EQ(notes_, "noon");
}

TEST_F(Actions, MovesAddUpButTheLaterScaleStands) {
  node_->run(moveBy(1, {100, 0}));
  node_->run(jumpBy(1, {0, 40}, 10));
  node_->run(scaleTo(1, 2));
  node_->run(scaleTo(1, 3));
  tick(31);
  EXPECT_NEAR(node_->position().x, 50, 0.01);
  // Half of the 40, plus the jump's full height of 10 at its middle.
  EXPECT_NEAR(node_->position().y, 30, 0.01);
  EXPECT_FLOAT_EQ(node_->scale().x, 2);
}

TEST_F(Actions, EndExactlyOnTargetAndEqualTracksInTheSameTick) {
  node_->setPosition({123.456, 7});
  node_->setOpacity(3);
  node_->run(backInOut(moveTo(0.7F, {0, 0.1})));
  node_->run(sequence(fadeTo(0.1, 99), fadeTo(0.2, 17), elasticOut(fadeIn(0.4))));
  node_->run(repeat(7, rotateBy(0.1, 10)));
  node_->run(together(bounceOut(scaleTo(0.3, 0)), delay(0.7)));
  // 42 ticks make 41/60 s, just short of the 0.7 s that each track adds up to; one more makes 0.7
  // s, however the sums were rounded.
  tick(42);
  EXPECT_EQ(node_->runningActions(), 4);
  tick();
  EXPECT_FALSE(node_->isBusy());
  EXPECT_EQ(node_->position(), Vec2(0, 0.1));
  EXPECT_EQ(node_->opacity(), kOpaque);
  EXPECT_EQ(node_->rotation(), 70);
  EXPECT_EQ(node_->scale(), Vec2(0, 0));
}

TEST_F(Actions, LoopsDriftNeitherInPlaceNorInTime) {
  int rounds = 0;
  node_->setPosition({10, 20});
  node_->run(forever(moveBy(0.07, {0, 1.3}), moveBy(0.04, {0, -1.3}), call([&] { ++rounds; })));
  tick();
  wait(660);
  // A round lasts 0.11 s, or 6.6 ticks, so the time left over must carry into the next round: at 7
  // whole ticks each there would be only 5657.
  EXPECT_EQ(rounds, 6000);
  EXPECT_NEAR(node_->position().y, 20, 1e-3);
}

TEST_F(Actions, EveryStepRunsOnceAndInOrderEvenUnderAnOvershootingEase) {
  node_->run(sequence(note('a'), delay(0.001), repeat(2, note('b')), delay(0.001), note('c')));
  tick(2);
  EXPECT_EQ(notes_, "abbc");

  notes_.clear();
  // The ease swings past the end and back, so its progress can cross the place of a note more than
  // once.
  node_->run(elasticOut(sequence(note('a'), delay(0.9), note('b'), delay(0.1), note('c'))));
  wait(2);
  EXPECT_EQ(notes_, "abc");
}

TEST_F(Actions, BackEasesPassTheirOvershootThroughSequencesAndGroups) {
  float least = 0;
  float most = 0;
  node_->run(backInOut(together(sequence(moveBy(0.5, {50, 0}), moveBy(0.5, {50, 0})), note('a'))));
  while (node_->isBusy()) {
    tick();
    least = std::min(least, node_->position().x);
    most = std::max(most, node_->position().x);
  }
  EXPECT_LT(least, -5);
  EXPECT_GT(most, 105);
  EXPECT_EQ(node_->position().x, 100);
  EXPECT_EQ(notes_, "a");
}

TEST_F(Actions, RotateToTurnsTheShorterWay) {
  node_->setRotation(350);
  node_->run(rotateTo(1, 10));
  // Half of the 20 degrees from 350 to 10 is 360, read as 0; the long way round would be at 180.
  tick(31);
  EXPECT_NEAR(node_->rotation(), 0, 0.01);
}

TEST_F(Actions, ACallbackMayRestartItsNodeOrRemoveAnAncestor) {
  const auto restart = [&] {
    node_->stopAllActions();
    node_->run(moveBy(1, {60, 0}));
  };
  node_->run(together(sequence(call(restart), note('x')), note('x')));
  node_->run(note('x'));
  tick(2);
  // The new move takes its empty first step in the tick that started it, and the second tick adds
  // 60/60.
  EXPECT_NEAR(node_->position().x, 1, 0.001);

  Node* child = node_->add(make<Node>());
  const Weak<Node> watched(child);
  const auto removeParent = [&] {
    node_->removeFromParent();
    node_->removeFromParent();
    child->setTag(1);  // still alive
  };
  child->run(sequence(call(removeParent), note('x')));
  tick(2);
  EXPECT_FALSE(watched);
  EXPECT_EQ(notes_, "");
}

class Timing : public Actions {};

TEST_F(Timing, TimersFollowActionsFireAfterOneIntervalAndAreNotDoubled) {
  node_->schedule("beat", 0.2, [&] { notes_ += 'x'; });
  node_->schedule("beat", 0.2, [&] { notes_ += 't'; });
  // 11 ticks are 0.183 s; the twelfth reaches 0.2 s.
  tick(11);
  EXPECT_EQ(notes_, "");
  node_->run(note('a'));
  tick();
  EXPECT_EQ(notes_, "at");
  wait(60);
  // The two letters so far and 60 / 0.2 = 300 beats.
  EXPECT_EQ(notes_.size(), 302U);
}

TEST_F(Timing, TimersWaitForTheStageAndThroughAPauseAndEndWithAnAncestor) {
  Build<Node> offStage = make<Node>().hidden();
  offStage->schedule("beat", 1, [&] { notes_ += 't'; });
  wait(5);
  Node* child = node_->add(std::move(offStage));
  wait(0.5);
  child->pause();
  wait(5);
  child->resume();
  EXPECT_EQ(notes_, "");

  // Neither call reaches the child, whose 0.5 s from before its own pause still count towards the
  // full second.
  node_->pause();
  node_->unscheduleAll();
  wait(0.5);
  EXPECT_EQ(notes_, "t");

  node_->removeFromParent();
  wait(5);
  EXPECT_EQ(notes_, "t");
}

TEST_F(Timing, ATimerMayCancelAllOrSetItselfAgain) {
  Callback again = [&] {
    notes_ += 'r';
    // Even with no delay, a timer set from its own callback waits for the next tick; otherwise
    // this would never return.
    node_->scheduleOnce("again", 0, again);
  };
  node_->scheduleOnce("again", 0, again);
  tick(3);
  EXPECT_EQ(notes_, "rrr");

  node_->unschedule("again");
  // Both timers fall due in the same tick, and the first must keep the second from firing.
  node_->schedule("first", 1, [&] { node_->unscheduleAll(); });
  node_->schedule("second", 1, [&] { notes_ += 'x'; });
  wait(3);
  EXPECT_EQ(notes_, "rrr");
  EXPECT_FALSE(node_->isScheduled("first"));
}

}  // namespace
}  // namespace wardrun
