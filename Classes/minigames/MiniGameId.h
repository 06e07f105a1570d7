// The sixteen treatments that are played as a popup.
#pragma once

namespace wardrun {

enum class MiniGameId {
  // The general hospital's.
  kBloodCheck,
  kEarCheck,
  kNoseSurgery,
  kHeadInjury,
  kHeartBeat,
  kPimpleRemove,
  // The dentist's.
  kBraces,
  kTeethPuzzle,
  kFractureTeeth,
  kGumGerms,
  kCrackFill,
  // The surgery's.
  kHandPlaster,
  kHandSurgery,
  kHandXray,
  kKneeSurgery,
  kLegSurgery,
};

}  // namespace wardrun
