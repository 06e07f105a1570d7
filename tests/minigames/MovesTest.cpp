// The rules of single games.
#include <cmath>

#include "minigames/DraggedTool.h"
#include "tests/minigames/MiniGameTest.h"

namespace wardrun {
namespace {

using enum MiniGameId;
using testing::ElementsAre;
using testing::IsEmpty;

using Moves = MiniGameTest;

TEST_F(Moves, TappingUnderTheHintsFingertipIsAMove) {
  for (MiniGameId game : {kBraces, kTeethPuzzle, kFractureTeeth, kCrackFill, kHandPlaster,
                          kHandSurgery, kKneeSurgery, kLegSurgery}) {
    open(game, handSeenAfter(game) + 0.1);
    const HintHand* hand = shown<HintHand>();
    ASSERT_TRUE(hand);
    // The fingertip lies 15% across the hand's picture and 95% along its height, so the tap lands
    // on what the hand points at, not on the hand's middle.
    tap(hand->toScreen({hand->size().width * 0.15, hand->size().height * 0.95}));
    EXPECT_FALSE(hand->isBusy()) << className(*game_.get());
  }
}

TEST_F(Moves, ATapOnTwoBonesSendsOnlyTheFirst) {
  open(kHandXray);
  Sprite* second = shownPicture("LH_Xray_PanelPart_1.png");
  // With both bones in one place, a tap on the second also falls on the first, which must be the
  // one to go.
  second->setPosition(shownPicture("LH_Xray_PanelPart_0.png")->position());
  tap(*second);
  wait(0.4);
  EXPECT_FALSE(shownPicture("HandPart_0.png"));
  // This tap comes 0.4 s after the first and is refused. The next comes at 0.6 s, when the lock
  // has run out, and sends the second bone; HandPart_2 still showing proves that no third one
  // went.
  tap(*second);
  EXPECT_FALSE(second->isBusy()) << "taps are locked for half a second";
  wait(0.2);
  tap(*second);
  wait(0.4);
  EXPECT_FALSE(shownPicture("HandPart_1.png"));
  EXPECT_TRUE(shownPicture("HandPart_2.png"));
}

TEST_F(Moves, ATapOnTwoBandagesLaysOnlyTheFirst) {
  open(kKneeSurgery);
  // Four rounds of two taps lay four bandages, as the second tap of a round falls into the pulse
  // of the first. The half second lets that pulse end before the next round.
  for (int spot = 0; spot < 4; ++spot) {
    tapPicture("LH_PP_Thumb_2.png");
    tapPicture("LH_PP_Thumb_2.png");  // still pulsing
    wait(0.5);
  }
  // One spot is left for the two bandages that now share a place. The lower number wins it, which
  // makes 4 + 1 = 5 bandages and leaves nothing for the last tap.
  shownPicture("LH_PP_Thumb_1.png")->setPosition(shownPicture("LH_PP_Thumb_0.png")->position());
  tapPicture("LH_PP_Thumb_1.png");
  tapPicture("LH_PP_Thumb_3.png");  // no spot is left
  EXPECT_EQ(countShown("LH_PP_BA_USE_2.png"), 4);
  EXPECT_EQ(countShown("LH_PP_BA_USE_0.png"), 1);
}

TEST_F(Moves, PuzzlePiecesThatLandTogetherFinishOnceAndStopTheBar) {
  // The late start makes the bar matter: 13.5 s and the 1.8 s below go beyond the 15 s at which it
  // would end, so zero reports there show that the last piece stopped it.
  open(kTeethPuzzle, 13.5);
  for (int piece = 0; piece < 5; ++piece) {
    tapPicture(nthPicture("PanelPart_", piece));
    // One tick between taps keeps the pieces in flight together, so several landings come close to
    // the finish.
    tick();
  }
  wait(1.8);
  EXPECT_TRUE(shownPicture("DH_FullTeeth.png"));
  EXPECT_EQ(host_->reports, 0);
  wait(1);
  EXPECT_EQ(host_->reports, 1);
  EXPECT_EQ(timesPlayed("activity complete particle.mp3"), 1);
}

TEST_F(Moves, LoopedSoundsEndWithTheirStepOrTheirPopup) {
  // The waits add up to 12.5 + 1 + 1 + 0.2 + 0.7 = 15.4 s, so the last check also falls after the
  // bar's end at 15 s.
  open(kLegSurgery, 12.5);
  tapPicture("HandSurgery_Spray.png");
  wait(1);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("spray.mp3"));
  wait(1);
  tapPicture("LH_PP_LegSurgery_Ice.png");
  wait(0.2);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("ice rub.mp3"));
  wait(0.7);
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());

  // A floor takes the popup away when its level ends.
  open(kGumGerms);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("germs singing.mp3"));
  // No time passes before the check: taking the popup away must itself silence the loop, without
  // waiting for a tick.
  game_->removeFromParent();
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST_F(Moves, ACanSpraysOnlyOnceItIsTapped) {
  for (MiniGameId game : {kHandSurgery, kLegSurgery}) {
    open(game);
    // Rules out a spray that is there from the opening, which the check after the tap could not
    // tell apart.
    EXPECT_FALSE(shownPicture("HandSurgery_SprayBack.png"));
    tapPicture("HandSurgery_Spray.png");
    EXPECT_TRUE(shownPicture("HandSurgery_SprayBack.png"));
  }
}

TEST_F(Moves, TheSpraySoothesTheSwellingAndTheIceEndsIt) {
  open(kLegSurgery);
  // The pointer is read again after the ice, so the game has to hide the swelling and keep the
  // sprite.
  const Sprite* swelling = shownPicture("LH_PP_LegSurgery_Swelling.png");
  ASSERT_TRUE(swelling);
  tapPicture("HandSurgery_Spray.png");
  wait(1.5);
  EXPECT_EQ(swelling->opacity(), 100);
  tapPicture("LH_PP_LegSurgery_Ice.png");
  wait(0.5);
  EXPECT_FALSE(swelling->isVisible());
}

TEST_F(Moves, GumGermsNeverHideOneAnother) {
  open(kGumGerms);
  for (; secondsOpen() < 3; tick()) {
    // Compares each of the 15 pairs once per tick, centre to centre. ASSERT stops at the first
    // pair that is too close, instead of repeating the failure on the following ticks.
    for (int first = 0; first < 6; ++first) {
      for (int second = 0; second < first; ++second) {
        const Vec2 apart = shownPicture(nthPicture("GemsInMouth_", first))->position() -
                           shownPicture(nthPicture("GemsInMouth_", second))->position();
        ASSERT_GT(std::hypot(apart.x, apart.y), 45) << secondsOpen();
      }
    }
  }
}

TEST_F(Moves, TheEarAndTheNoseAreThePatientsOwn) {
  // Set before open(), since the number in the picture's name has to follow the patient chosen by
  // then.
  SelectedCharacter = 4;
  open(kEarCheck);
  EXPECT_TRUE(shownPicture("GH_EC_Face_4.png"));
  open(kNoseSurgery);
  EXPECT_TRUE(shownPicture("GH_NS_CharFace_4.png"));
}

TEST_F(Moves, AFruitlessGrabSendsTheRemoverHomeAndEarnsOneReminder) {
  open(kEarCheck);
  const DraggedTool& remover = *shown<DraggedTool>();
  drag(remover.screenBox().centre(), {1000, 100}, 0.1);
  EXPECT_FALSE(shown<HintHand>());
  // Presses the remover where it is now, on its way back, and not at its home; a flying tool must
  // not be picked up.
  down(remover.screenBox().centre());
  EXPECT_FALSE(remover.isHeld()) << "it is in flight";
  up({});
  ASSERT_TRUE(shown<HintHand>());
  EXPECT_EQ(shown<HintHand>()->position(), Vec2(460, 288));
  wait(0.4);
  EXPECT_EQ(remover.position(), remover.home());
  // By now the reminder has been given. Another fruitless touch of the tool, then one far from it,
  // must leave no hand on the board.
  tap(remover);
  tap({10, 10});
  EXPECT_FALSE(shown<HintHand>());
}

TEST_F(Moves, TheStethoscopeStaysOnTheChestAndRestsOnEachPoint) {
  open(kHeartBeat);
  const DraggedTool& stethoscope = *shown<DraggedTool>();
  down(stethoscope.home());
  move({400, 600});
  // The tool follows the finger sideways to 400 but stops at a height of 358, although the finger
  // is at 600.
  EXPECT_EQ(stethoscope.position(), Vec2(400, 358));
  move({507, 350});
  move({551, 299});
  // The move to (507, 350) came close enough to a point to settle the tool on (505, 352), and it
  // stays there although the finger has gone on. After 0.35 s the same move is obeyed.
  EXPECT_EQ(stethoscope.position(), Vec2(505, 352));
  wait(0.35);
  move({551, 299});
  EXPECT_EQ(countShown("GH_HC_CheckPoint.png"), 2);
}

TEST_F(Moves, AWrapMadeWhileTheBoardOpensShows) {
  // No time passes before the tap, so the wrap and the opening of the board run together. The
  // opening must not turn the finished layer faint again.
  open(kHeadInjury, 0);
  tapPicture("GH_HI_Boy1_BandageRole.png");
  wait(0.6);
  ASSERT_TRUE(shownPicture("GH_HI_Boy1_Bandage_1.png"));
  EXPECT_EQ(shownPicture("GH_HI_Boy1_Bandage_1.png")->opacity(), kOpaque);
  EXPECT_EQ(shownPicture("GH_HI_Boy1_Bandage_2.png")->opacity(), kFaint);
}

TEST_F(Moves, TheMensFaceHairShowsOnlyWhenAskedFor) {
  const struct {
    int type;
    bool* asked;
    std::string_view picture;
  } cases[] = {
      {1, &SelectedCharacterIsBeardDef, "PA_FS_BoyBeardDef.png"},
      {1, &SelectedCharacterIsBeardStyle, "PA_FS_BoyBeardStyle.png"},
      {1, &SelectedCharacterIsMustach, "PA_FS_BoyMustache.png"},
      {2, &SelectedCharacterIsBeardDef, "PA_FS_Boy2_BeardDef.png"},
      {2, &SelectedCharacterIsBeardStyle, "PA_FS_Boy2_BeardStyle.png"},
      {2, &SelectedCharacterIsMustach, "PA_FS_Boy2_BeardMustache.png"},
  };
  // Counts over all six pictures, so a style that belongs to the other man or was not asked for is
  // noticed too.
  const auto faceHairShown = [&cases] {
    return std::ranges::count_if(cases, [](const auto& c) { return shownPicture(c.picture); });
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    SelectedCharacter = c.type;
    open(kHeadInjury);
    EXPECT_EQ(faceHairShown(), 0);
    *c.asked = true;
    // The flag matters while the game is being opened. It is cleared right afterwards, before the
    // checks, so the next case starts with nothing asked for.
    open(kHeadInjury);
    *c.asked = false;
    EXPECT_TRUE(shownPicture(c.picture));
    EXPECT_EQ(faceHairShown(), 1);
  }
}

TEST_F(Moves, EachCrackIsScrapedWithItsOwnSound) {
  open(kCrackFill, 1.1);
  tapPicture("CrackRemoveTool.png");
  std::vector<const Sprite*> cracks;
  // The cracks have no picture name to search by, so they are recognised as nameless sprites at
  // height 188. Draw order puts the one that is scraped first at index 0.
  game_->forEachInDrawOrder([&cracks](Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->picture().empty() && sprite->position().y == 188)
      cracks.push_back(sprite);
  });
  ASSERT_EQ(cracks.size(), 2U);
  const auto opacities = [&cracks] {
    return std::pair(cracks[0]->opacity(), cracks[1]->opacity());
  };

  wait(0.1);
  EXPECT_EQ(timesPlayed("sharp tool.mp3"), 0);
  wait(0.1);
  EXPECT_EQ(timesPlayed("sharp tool.mp3"), 1);
  EXPECT_LT(opacities().first, kOpaque);
  wait(0.45);
  EXPECT_EQ(opacities(), std::pair(0, kOpaque));
  // Each count empties the list, so 0 means no new sound since the last check. Counted from the
  // tap, the sounds fall between 0.1 and 0.2 s and between 0.65 and 0.8 s.
  EXPECT_EQ(timesPlayed("sharp tool.mp3"), 0);
  wait(0.15);
  EXPECT_EQ(timesPlayed("sharp tool.mp3"), 1);
  wait(0.45);
  EXPECT_EQ(opacities(), std::pair(0, 0));
  EXPECT_TRUE(shownPicture("CrackRemoveTool.png"));
  wait(0.2);
  EXPECT_FALSE(shownPicture("CrackRemoveTool.png")) << "the filling tool comes 0.2 s later";
}

TEST_F(Moves, TheCrackFillsHandFirstShowsAfterItsRestThenPointsAtEachTool) {
  open(kCrackFill, 1.05);  // the scraper has just come in
  EXPECT_FALSE(shown<HintHand>());
  // 1.05 + 4.1 = 5.15 s is still too early for the hand, and 0.1 s later it must be there.
  wait(4.1);
  EXPECT_FALSE(shown<HintHand>());
  wait(0.1);
  ASSERT_TRUE(shown<HintHand>());
  EXPECT_EQ(shown<HintHand>()->position(), Vec2(551, 368));
  tapPicture("CrackRemoveTool.png");
  EXPECT_FALSE(shown<HintHand>());
  wait(1.45);
  ASSERT_TRUE(shown<HintHand>()) << "at once for the filling tool";
  EXPECT_EQ(shown<HintHand>()->position(), Vec2(671, 368));
}

TEST_F(Moves, AFinishedStepCannotBeRepeated) {
  open(kFractureTeeth);
  while (game_ && !game_->isSolved()) makeMove();
  // Repeats the drag on a solved game whose popup may still be closing; the tooth must not be put
  // in a second time.
  drag({664, 194}, {670, 200}, 0.05);
  wait(0.5);
  EXPECT_EQ(timesPlayed("teeth put.mp3"), 1);

  open(kCrackFill, 1.1);
  tapPicture("CrackRemoveTool.png");
  wait(1.35);
  // At 1.35 s both cracks are gone but the scraper has not left yet, so this tap does reach it.
  // Two sounds in total, one per crack, show that it scraped nothing more.
  tapPicture("CrackRemoveTool.png");
  wait(1.5);
  EXPECT_EQ(timesPlayed("sharp tool.mp3"), 2);
}

}  // namespace
}  // namespace wardrun
