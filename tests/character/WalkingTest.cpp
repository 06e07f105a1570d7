/*
 * Checks a character's walk from setting out to arrival. moveToward takes a goal to walk to, a
 * place to end up on, and the station reached; the character then moves a tile a tick, and on
 * arrival takes its pose and tells the floor. Several cases use the floor's arrival handler to
 * remove the character or send it on from inside that call. Others look at views that are still
 * hidden, to see that the pictures for the next turn and the final pose are made ready in time.
 */
#include <algorithm>

#include "tests/character/CharacterTest.h"
#include "tests/support/LogCapture.h"

namespace wardrun {
namespace {

using enum CharacterType;

// Not the centre of a tile, since those lie at 8n + 4. A patient found here was put on the seat
// and did not just stop at a tile.
constexpr Vec2 kSeat{123, 45};
constexpr std::string_view kBubble = "PA_ThinkingPopupTop.png";

using Walking = CharacterTest;

TEST_F(Walking, CoversOneTileATickAlsoInARescaledScene) {
  // Steps must be measured in the floor's own units, so the scale of the scene must not change
  // them.
  scene().setScale(0.5);
  Character& patient = enter(kBoy1, {general::kPinkChair, general::kInjection});
  patient.moveToward(at({12, 10}), kSeat, kWaitingChair, 3);
  EXPECT_FALSE(showing(patient, kBubble));
  patient.moveToward(at({2, 15}), {}, general::kExit, 0);  // ignored
  for (int x = 3; x <= 10; ++x) {
    tick();
    ASSERT_EQ(patient.position(), at({x, 10}));
  }
  EXPECT_EQ(patient.z(), 10);
  EXPECT_EQ(patient.destination().value().stationIndex, 3);
  EXPECT_EQ(floor_.arrivals, 0);

  // The ninth tick ends a walk of ten tiles: the last step onto the goal is left out, and the
  // patient goes to the seat instead.
  tick();
  EXPECT_EQ(floor_.arrivals, 1);
  EXPECT_EQ(patient.position(), kSeat);
  EXPECT_EQ(patient.getCharacterAT(), kWaitingChair);
  EXPECT_FALSE(patient.isWalking());
  EXPECT_TRUE(showing(patient, "TH_PinkChair_1.png"));
}

TEST_F(Walking, FacesTheWayItGoes) {
  const struct {
    // A mirror of -1 flips the side view. kBoy1 is drawn facing left and is flipped to go right;
    // kDoctor and kBoy2 are the other way round. Row 0 is at the top, so going there shows the
    // back.
    Tile goal;
    CharacterType type;
    std::string_view view;
    float mirror;
  } cases[] = {{{0, 10}, kBoy1, "Side_Body", 1},    {{9, 10}, kBoy1, "Side_Body", -1},
               {{0, 10}, kDoctor, "Side_Body", -1}, {{9, 10}, kBoy2, "Side_Body", 1},
               {{2, 0}, kBoy1, "Back_Body", 1},     {{2, 19}, kBoy1, "Front_Body", 1}};
  for (const auto& [goal, type, view, mirror] : cases) {
    Character& walker = enter(type);
    walker.moveToward(at(goal), kSeat, 0, 0);
    EXPECT_TRUE(showing(walker, view)) << view;
    EXPECT_EQ(walker.scale().x, mirror) << view;
  }
}

TEST_F(Walking, TakesTheStationsPoseAndUsesUpItsStep) {
  // A waiting chair leaves the patient ready with step 3 still ahead. The other stations use that
  // step up and move on to 51.
  const struct {
    int hospital, kind, index;
    std::string_view view;
    float mirror;
    bool ready;
    int nextStep;
    std::string_view bubble;
  } cases[] = {
      {kGeneral, kWaitingChair, 0, "SittingFront_", 1, true, 3, "TH_GH_Bed_1"},
      {kGeneral, general::kBed, 0, "Sleep_", 1, false, 51, "GH_Tool_1_1"},
      {kSurgery, surgery::kBed, 1, "Sleep_", -1, false, 51, "LH_Tool_1_1"},
      {kDentist, dentist::kYellowChair, 0, "Cross_", 1, false, 51, kBubble},
      {kDentist, dentist::kPurpleChair, 0, "SittingFront_", 1, false, 51, "TopSide.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bubble);
    Running_View = c.hospital;
    Character& patient = enter(kGirl2, {3, 51});
    patient.CharacterWalkEnd(c.kind, c.index);
    EXPECT_TRUE(showing(patient, c.view));
    EXPECT_EQ(patient.scale().x, c.mirror);
    EXPECT_EQ(patient.isCharReady, c.ready);
    EXPECT_EQ(patient.getNextProcess(), c.nextStep);
    EXPECT_TRUE(showing(patient, c.bubble));
    // Taps must land on the body in each pose, also when it lies or is mirrored.
    EXPECT_TRUE(patient.isTapped(showing(patient, "_Body.png")->screenBox().centre()));
  }
  // Still in kDentist, the hospital of the last case.
  Character& paying = enter(kBoy1);
  paying.CharacterWalkEnd(dentist::kCashCounter, 0);
  EXPECT_TRUE(showing(paying, "CharPopup_Coin.png"));
}

TEST_F(Walking, TheHeadCoinsNeverShowAndShowingThemTurnsToTheFrontBubble) {
  Running_View = kDentist;
  Character& patient = enter(kGirl2, {dentist::kPurpleChair, 51});
  patient.CharacterWalkEnd(dentist::kPurpleChair, 0);
  std::vector<Sprite*> coins;
  // No filter, so the coins are found although they don't show.
  patient.forEachInDrawOrder([&coins](Node& node) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->picture() == "PA_CharHeadCoin.png") coins.push_back(sprite);
  });
  ASSERT_EQ(coins.size(), 2U);
  EXPECT_FALSE(showing(patient, "PA_CharHeadCoin.png"));
  EXPECT_TRUE(showing(patient, "TopSide.png"));

  // Made visible by hand, so that the checks below prove that the calls hide them and not that
  // they were hidden to begin with.
  for (Sprite* coin : coins) coin->setVisible(true);
  patient.showHeadCoins();
  EXPECT_TRUE(showing(patient, kBubble));
  EXPECT_FALSE(showing(patient, "TopSide.png"));
  // The front coin has a holder of its own; the side one sits on the head layer.
  const auto front = std::ranges::find_if(
      coins, [](const Sprite* coin) { return dynamic_cast<Sprite*>(coin->parent()); });
  ASSERT_NE(front, coins.end());
  EXPECT_FALSE((*front)->isVisible());
  EXPECT_EQ((*front)->parent()->opacity(), 0);
  patient.hideHeadCoins();
  for (const Sprite* coin : coins) EXPECT_FALSE(coin->isVisible());
}

TEST_F(Walking, ArrivesEvenWhenTheGoalIsAWallOrCutOff) {
  // Walls off the whole column, so one goal is the wall itself and the other lies beyond it with
  // no way round.
  for (int y = 0; y < 20; ++y) graph_->addWall({20, y});
  for (Tile goal : {Tile{20, 5}, Tile{30, 5}}) {
    const LogCapture log;
    floor_.arrivals = 0;
    Character& patient = enter(kBoy1);
    patient.moveToward(at(goal), kSeat, kWaitingChair, 0);
    // Arrival comes within moveToward, before a tick, so the game goes on even without a path. The
    // one logged error tells of it.
    EXPECT_EQ(floor_.arrivals, 1);
    EXPECT_EQ(patient.position(), kSeat);
    EXPECT_EQ(log.errors.size(), 1U);
  }
}

// Pieces of views that do not show but are on their way, for their pictures to be made ready.
std::vector<std::string> readied(Character& character) {
  std::vector<std::string> pictures;
  character.forEachInDrawOrder(
      [&](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite) return;
        bool hidden = false;
        // Looks at the parents below the character and not at the sprite itself: a piece counts
        // when the view it belongs to is hidden.
        for (Node* above = sprite->parent(); above != &character && !hidden;
             above = above->parent()) {
          hidden = !above->isVisible();
        }
        if (hidden) pictures.push_back(sprite->picture());
      },
      &Node::isOnItsWay);
  return pictures;
}

bool anyHolds(const std::vector<std::string>& pictures, std::string_view word) {
  return std::ranges::any_of(pictures, [word](const std::string& picture) {
    return picture.find(word) != std::string::npos;
  });
}

TEST_F(Walking, ReadiesTheViewsOfItsTurnsAndOfWhereItEnds) {
  const struct {
    int hospital, kind;
    std::string_view seated;  // empty where the patient takes no pose of its own
  } cases[] = {
      {kGeneral, kWaitingChair, "Boy1SittingFront_"},
      {kGeneral, general::kBed, "Boy1Sleep_"},
      {kDentist, dentist::kYellowChair, "Boy1Cross_"},
      {kGeneral, general::kExit, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Running_View = c.hospital;
    Character& patient = enter(kBoy1, {c.kind, 51});
    // Standing, it may set out to a side.
    std::vector<std::string> ahead = readied(patient);
    EXPECT_TRUE(anyHolds(ahead, "Boy1Side_"));
    EXPECT_FALSE(anyHolds(ahead, "Boy1Back_"));
    EXPECT_FALSE(anyHolds(ahead, "Sleep_"));

    // To the right, and down.
    patient.moveToward(at({12, 15}), kSeat, c.kind, 0);
    ASSERT_TRUE(showing(patient, "Boy1Side_Body"));
    ahead = readied(patient);
    EXPECT_TRUE(anyHolds(ahead, "Boy1Front_"));
    EXPECT_FALSE(anyHolds(ahead, "Boy1Back_"));
    EXPECT_EQ(anyHolds(ahead, "Sleep_"), c.seated == "Boy1Sleep_");
    if (!c.seated.empty()) {
      // Its eyelids too, blinking or not.
      EXPECT_TRUE(anyHolds(ahead, std::string(c.seated) + "EyeBlink"));
    }

    wait(1);
    EXPECT_EQ(floor_.arrivals, 1);
    ahead = readied(patient);
    EXPECT_TRUE(anyHolds(ahead, "Boy1Side_"));
    // A pose taken on arrival now shows, so it no longer counts as a hidden view on its way. The
    // sides are ready again for the next walk.
    EXPECT_FALSE(anyHolds(ahead, "Sleep_"));
    EXPECT_FALSE(anyHolds(ahead, "Cross_"));
    EXPECT_FALSE(anyHolds(ahead, "SittingFront_"));
    floor_.arrivals = 0;
    patient.removeFromParent();
  }
}

TEST_F(Walking, TheDoctorStandsReadyToSetOutAnyWay) {
  const std::vector<std::string> ahead = readied(enter(kDoctor));
  // Unlike a standing patient, she also has her back view ready.
  EXPECT_TRUE(anyHolds(ahead, "Back_"));
  EXPECT_TRUE(anyHolds(ahead, "Side_"));
}

TEST_F(Walking, ACutShortWalkReadiesOnlyTheWaysOnward) {
  Character& patient = enter(kBoy1);
  patient.moveToward(at({12, 15}), kSeat, general::kBed, 0);
  tick(3);
  patient.interruptWalk();
  const std::vector<std::string> ahead = readied(patient);
  // The bed is no longer where this walk ends, so its pose must be dropped.
  EXPECT_FALSE(anyHolds(ahead, "Sleep_"));
  // Which of the two is hidden depends on the view she stopped in, so either will do.
  EXPECT_TRUE(anyHolds(ahead, "Boy1Front_") || anyHolds(ahead, "Boy1Side_"));
}

TEST_F(Walking, DoesNothingMoreOnceTheFloorHasRemovedIt) {
  Character& patient = enter(kBoy1);
  // The goal is the next tile, so the removal happens inside moveToward. The rest of that call
  // must not bring up the bubble of a character that is gone.
  floor_.onArrival = &Character::removeFromParent;
  patient.moveToward(at({3, 10}), kSeat, general::kExit, 0);
  EXPECT_EQ(floor_.arrivals, 1);
  EXPECT_FALSE(showing(patient, kBubble));
}

TEST_F(Walking, GoesOnFromWhereItWasInterruptedOrHasArrived) {
  Character& patient = enter(kBoy1);
  patient.moveToward(at({30, 10}), kSeat, kWaitingChair, 0);
  tick(5);
  patient.interruptWalk();
  wait(1);
  // Five ticks from column 2. The second spent waiting shows that it neither moves on nor arrives
  // later.
  EXPECT_EQ(patient.position(), at({7, 10}));
  EXPECT_EQ(floor_.arrivals, 0);

  floor_.onArrival = [this](Character& arrived) {
    // Sends it on just once; otherwise each arrival would start another walk. The first walk must
    // be over by the time the handler runs, or the new one would be ignored.
    if (floor_.arrivals == 1) arrived.moveToward(at({15, 15}), kSeat, 0, 0);
  };
  patient.moveToward(at({7, 15}), at({7, 15}), 0, 0);
  tick();
  // One row down from where it was stopped, so the new walk starts there and not at the door.
  EXPECT_EQ(patient.position(), at({7, 11}));
  wait(1);
  EXPECT_EQ(floor_.arrivals, 2);
  EXPECT_EQ(patient.position(), kSeat);
}

}  // namespace
}  // namespace wardrun
