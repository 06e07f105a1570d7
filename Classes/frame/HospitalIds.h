// The names of each hospital's station kinds, station types and activities. Kinds and activities
// share one range of numbers because a patient's steps mix them.
#pragma once

#include <string_view>

namespace wardrun {

// The station kinds that every floor numbers alike.
inline constexpr int kToolTable = 1;
inline constexpr int kWaitingChair = 2;

// The range spans the activities of all hospitals; the dentist's end at 65. Station kinds lie
// below it, except surgery's kOperatingRoom.
inline constexpr int kFirstActivity = 51;
inline constexpr int kLastActivity = 66;

namespace general {

// Kinds go on from the shared 1 and 2. A number means something only together with its hospital: 5
// is a yellow chair here, a pink one at the dentist and a bed in surgery.
enum StationKind {
  kBed = 3,
  kPinkChair = 4,
  kYellowChair = 5,
  kCashCounter = 6,
  kWalkingIn = 7,
  kExit = 8,
  kDoctorCabin = 9,
};

// The instance number is appended to these to form store keys, so changing one would cut players
// off from their saved levels.
inline constexpr std::string_view kWaitingChairType = "GH_WaitingChairLevelOf_";
inline constexpr std::string_view kBedType = "GH_BedLevelOf_";
inline constexpr std::string_view kPinkChairType = "GH_PinkChairLevelOf_";
inline constexpr std::string_view kYellowChairType = "GH_YellowChairLevelOf_";
inline constexpr std::string_view kDoctorCabinType = "GH_DoctorCabinLevelOf_";

// The numbers are part of store keys as well, so existing ones must keep their values.
enum Activity {
  kFeverCheck = 51,
  kDiagnosis = 52,
  kInjection = 53,
  kMedicine1 = 54,
  kMedicine2 = 55,
  kMedicine3 = 56,
  kMedicine4 = 57,
  kMedicine5 = 58,
  kBloodPressure = 59,
  kBloodTest = 60,
  kHeadInjury = 61,
  kEarCheck = 62,
  kPimpleRemoval = 63,
  kHeartBeat = 64,
  kNoseSurgery = 65,
  kFeverBag = 66,  // always follows kFeverCheck
};

}  // namespace general

namespace dentist {

enum StationKind {
  kYellowChair = 3,
  kPurpleChair = 4,
  kPinkChair = 5,
  kXrayChair = 6,
  kTeethMachine = 7,  // nobody is sent there
  kCashCounter = 8,
  kWalkingIn = 9,
  kExit = 10,
  kDoorRoom = 11,
};

// The stored names do not always match the constants: waiting chairs are kept under FaceSpaChair.
// The string is what a save knows, so the two should not be aligned.
inline constexpr std::string_view kWaitingChairType = "DH_FaceSpaChairLevelOf_";
inline constexpr std::string_view kYellowChairType = "DH_YellowChair_WLLevelOf_";
inline constexpr std::string_view kPurpleChairType = "DH_PurpleChairLevelOf_";
inline constexpr std::string_view kPinkChairType = "DH_PinkChairLevelOf_";
inline constexpr std::string_view kXrayChairType = "DH_YellowRoundChairLevelOf_";
inline constexpr std::string_view kDoorRoomType = "DH_DoorLevelOf_";

enum Activity {
  kBraces = 51,
  kCrackFill = 52,
  kCrackPuzzle = 53,
  kFracturedTooth = 54,
  kGumDisease = 55,
  kMouthFreshener = 56,
  kWhitening1 = 57,
  kTonsils = 58,
  kXray = 59,
  kWhitening2 = 60,
  kWhitening3 = 61,
  kMedicine1 = 62,
  kMedicine2 = 63,
  kMedicine3 = 64,
  kRoomVisit = 65,
};

}  // namespace dentist

namespace surgery {

enum StationKind {
  kPurpleChair = 3,
  kPinkChair = 4,
  kBed = 5,
  kRoundChair = 6,
  kCashCounter = 7,
  kWalkingIn = 8,
  kExit = 9,
  // A switch cannot list this and kOperation as separate cases, and a test against kFirstActivity
  // and kLastActivity takes this kind for an activity.
  kOperatingRoom = 59,  // the same number as its activity
};

inline constexpr std::string_view kWaitingChairType = "LH_FaceSpaChairLevelOf_";
inline constexpr std::string_view kPurpleChairType = "LH_PurpleChairLevelOf_";
inline constexpr std::string_view kPinkChairType = "LH_PinkChairLevelOf_";
inline constexpr std::string_view kBedType = "LH_BedLevelOf_";
inline constexpr std::string_view kRoundChairType = "LH_YellowRoundChairLevelOf_";
inline constexpr std::string_view kOperatingRoomType = "LH_DoorLevelOf_";

// Every number from 51 to 66 is taken here, so one more activity would need a higher
// kLastActivity.
enum Activity {
  kBandAid = 51,
  kHandPlaster = 52,
  kHandSurgery = 53,
  kHandXray = 54,
  kKneeSurgery = 55,
  kLegPlaster = 56,
  kLegSurgery = 57,
  kLegXray = 58,
  kOperation = 59,
  kInjection = 60,
  kMedicine = 61,
  kPinkChairCare = 62,
  kPurpleChairCare = 63,
  kHeartBeat = 64,
  kBloodPressure = 65,
  kGlucoseCheck = 66,
};

}  // namespace surgery

}  // namespace wardrun
