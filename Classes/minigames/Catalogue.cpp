/*
 * Lists the mini-games in one table and makes any of them from its id. A row ties the id to a
 * hospital, texts, a hint key and a function that creates the game, so createMiniGame() needs no
 * switch over the classes. It finds the row, passes it to that function and sets the station
 * before handing the game on. A new game takes an include and a row with an id of its own.
 */
#include "minigames/Catalogue.h"

#include <algorithm>

#include "minigames/dentist/BracesSurgery.h"
#include "minigames/dentist/FractureTeeth.h"
#include "minigames/dentist/GemsDiseases.h"
#include "minigames/dentist/TeethCrackFill.h"
#include "minigames/dentist/TeethPuzzlePopup.h"
#include "minigames/general/GH_PP_BloodCheck.h"
#include "minigames/general/GH_PP_EarCheck.h"
#include "minigames/general/GH_PP_HeadInjury.h"
#include "minigames/general/GH_PP_HeartBeat.h"
#include "minigames/general/GH_PP_NoseSurgery.h"
#include "minigames/general/GH_PP_PimpleRemove.h"
#include "minigames/surgery/LH_PP_HandPlaster.h"
#include "minigames/surgery/LH_PP_HandSurgery.h"
#include "minigames/surgery/LH_PP_HandXray.h"
#include "minigames/surgery/LH_PP_KneeSurgery.h"
#include "minigames/surgery/LH_PP_LegSurgery.h"

namespace wardrun {
namespace {

using enum MiniGameId;

// Gives every game class a plain function of one signature, whose address can stand in the
// constexpr table. Game must be constructible from a card, and its Build must convert to that of
// MiniGame.
template <class Game>
Build<MiniGame> create(const MiniGameCard& card) {
  return make<Game>(card);
}

// clang-format off
constexpr MiniGameCard kCards[] = {
    {kBloodCheck,    kGeneral, "GH_PP_BloodCheck",   "Blood Check",           "isHintDone_BloodCheck",    0, create<GH_PP_BloodCheck>},
    {kEarCheck,      kGeneral, "GH_PP_EarCheck",     "Ear Check",             "isHintDone_EarCheck",      0, create<GH_PP_EarCheck>},
    {kNoseSurgery,   kGeneral, "GH_PP_NoseSurgery",  "Nose Surgery",          "isHintDone_NoseSurgery",   0, create<GH_PP_NoseSurgery>},
    {kHeadInjury,    kGeneral, "GH_PP_HeadInjury",   "Head Injury",           "isHintDone_HeadInjury",    0, create<GH_PP_HeadInjury>},
    {kHeartBeat,     kGeneral, "GH_PP_HeartBeat",    "Heart Beat Check",      "isHintDone_HeartBeat",     0, create<GH_PP_HeartBeat>},
    {kPimpleRemove,  kGeneral, "GH_PP_PimpleRemove", "Pimple Remove",         "isHintDone_PimpleRemove",  0, create<GH_PP_PimpleRemove>},
    {kBraces,        kDentist, "BracesSurgery",      "Braces Surgery",        "HintForBracesSurgery",     3, create<BracesSurgery>},
    {kTeethPuzzle,   kDentist, "TeethPuzzlePopup",   "Crack Puzzle",          "HintForTeethPuzzle",       5, create<TeethPuzzlePopup>},
    {kFractureTeeth, kDentist, "FractureTeeth",      "Tooth removal surgery", "HintForFractureTeeth",     3, create<FractureTeeth>},
    {kGumGerms,      kDentist, "GemsDiseases",       "Gum Diseases",          "HintForGemsDiseases",      5, create<GemsDiseases>},
    {kCrackFill,     kDentist, "TeethCrackFill",     "Crack Fill",            "HintForTeethCrackFill",    3, create<TeethCrackFill>},
    {kHandPlaster,   kSurgery, "LH_PP_HandPlaster",  "Hand Plaster",          "HintForLH_PP_HandPlaster", 4, create<LH_PP_HandPlaster>},
    {kHandSurgery,   kSurgery, "LH_PP_HandSurgery",  "Hand Surgery",          "HintForLH_PP_HandSurgery", 3, create<LH_PP_HandSurgery>},
    {kHandXray,      kSurgery, "LH_PP_HandXray",     "Hand X-Ray",            "HintForLH_PP_HandXray",    6, create<LH_PP_HandXray>},
    {kKneeSurgery,   kSurgery, "LH_PP_KneeSurgery",  "Knee Surgery",          "HintForLH_PP_KneeSurgery", 5, create<LH_PP_KneeSurgery>},
    {kLegSurgery,    kSurgery, "LH_PP_LegSurgery",   "Leg Surgery",           "HintForLH_PP_LegSurgery",  5, create<LH_PP_LegSurgery>},
};
// clang-format on

}  // namespace

// The rows live as long as the program, so the span and references into it stay valid.
std::span<const MiniGameCard> miniGameCards() {
  return kCards;
}

Build<MiniGame> createMiniGame(MiniGameId id, int stationKind, int stationIndex) {
  // The id must have a row, as the result is used at once. For kBraces the search stops at the
  // seventh row, whose function is create<BracesSurgery>; if two rows shared an id, the first
  // would win.
  const MiniGameCard& card = *std::ranges::find(kCards, id, &MiniGameCard::id);
  Build<MiniGame> game = card.create(card);
  // The creating functions take just the card, so the station comes afterwards, and a game's
  // constructor cannot rely on it yet.
  game->setStation(stationKind, stationIndex);
  return game;
}

}  // namespace wardrun
