/*
 * Finds the picture for a step by searching two tables of the current hospital. `getPopupImage`
 * picks the pair of tables by `Running_View`, and `pictureOf` goes through the stations first and
 * the tools second. A station's file name depends on its upgrade level at the time of the call,
 * while a tool's name and scale are fixed. A step found in neither table gets a stand-by picture
 * without a scale.
 */
#include "character/StepPictures.h"

#include <span>

#include "frame/HospitalData.h"

namespace wardrun {
namespace {

// A station shows its richer look once it is fully upgraded.
struct StationPicture {
  int step;
  // The file name up to its number; `pictureOf` adds `1.png` or `2.png`, so both files must exist
  // for each prefix.
  std::string_view prefix;
  // The type whose level is looked up, which is a different id from the step.
  std::string_view type;
};

struct ToolPicture {
  int step;
  std::string_view name;
  // Handed on to the bubble as it is. Stations have no such field and get scale 1.
  float scale;
};

// Shared by the tool steps that have no tool picture to show.
constexpr std::string_view kDoctorOnly = "ThinkingDoctor_Img.png";

}  // namespace

// clang-format off
namespace general {

// The tables bear the same names in each hospital's namespace, and so do many steps. An entry
// written here takes the ids of this namespace, so rows can't be moved to another hospital
// unchecked.
constexpr StationPicture kStationPictures[] = {
    {kBed,         "TH_GH_Bed_",                   kBedType},
    {kPinkChair,   "TH_PinkChair_",                kPinkChairType},
    {kYellowChair, "TH_GH_YellowChair_",           kYellowChairType},
    {kDoctorCabin, "TH_GH_DoctorCabin_DoorClose_", kDoctorCabinType},
};

constexpr ToolPicture kToolPictures[] = {
    {kFeverCheck,    "GH_Tool_1_1.png",  0.8},
    {kInjection,     "GH_Tool_3_1.png",  0.8},
    {kMedicine1,     "GH_Tool_4_1.png",  0.8},
    {kMedicine2,     "GH_Tool_5_1.png",  0.8},
    {kMedicine3,     "GH_Tool_6_1.png",  0.8},
    {kMedicine4,     "GH_Tool_7_1.png",  0.8},
    {kMedicine5,     "GH_Tool_8_1.png",  0.8},
    {kBloodPressure, "GH_Tool_9_1.png",  0.8},
    {kBloodTest,     kDoctorOnly,        1},
    {kHeadInjury,    "GH_Tool_10_1.png", 0.8},
    {kEarCheck,      "GH_Tool_11_1.png", 0.8},
    {kPimpleRemoval, "GH_Tool_11_1.png", 0.8},
    {kHeartBeat,     "GH_Tool_12_1.png", 0.8},
    {kNoseSurgery,   "GH_Tool_11_1.png", 0.8},
    {kFeverBag,      "GH_Tool_2_1.png",  0.8},
};

}  // namespace general

namespace dentist {

// The last two steps share a prefix and a type, so one upgrade changes the picture of both.
constexpr StationPicture kStationPictures[] = {
    {kYellowChair, "TH_DH_YellowChair_WL_", kYellowChairType},
    {kPurpleChair, "TH_DH_PurpleChair_",    kPurpleChairType},
    {kPinkChair,   "TH_PinkChair_",         kPinkChairType},
    {kXrayChair,   "TH_GH_YellowChair_",    kXrayChairType},
    {kDoorRoom,    "TH_DH_Door_Close_",     kDoorRoomType},
    {kRoomVisit,   "TH_DH_Door_Close_",     kDoorRoomType},
};

constexpr ToolPicture kToolPictures[] = {
    {kBraces,         "DH_Tool_1_1.png",  0.7},
    {kCrackFill,      "DH_Tool_2_1.png",  0.9},
    {kCrackPuzzle,    kDoctorOnly,        1},
    {kFracturedTooth, kDoctorOnly,        1},
    {kGumDisease,     kDoctorOnly,        1},
    {kMouthFreshener, "DH_Tool_5_1.png",  0.7},
    {kWhitening1,     "DH_Tool_6_1.png",  1},
    {kTonsils,        "DH_Tool_10_1.png", 0.6},
    {kXray,           "DH_Tool_13_1.png", 1},
    {kWhitening2,     "DH_Tool_7_1.png",  0.7},
    {kWhitening3,     "DH_Tool_8_1.png",  0.7},
    {kMedicine1,      "DH_Tool_4_1.png",  0.7},
    {kMedicine2,      "DH_Tool_12_1.png", 1},
    {kMedicine3,      "DH_Tool_9_1.png",  1},
};

}  // namespace dentist

namespace surgery {

// A prefix may be shared between types: the round chair borrows the yellow chair's picture but
// follows its own level.
constexpr StationPicture kStationPictures[] = {
    {kPurpleChair,   "TH_DH_PurpleChair_", kPurpleChairType},
    {kPinkChair,     "TH_PinkChair_",      kPinkChairType},
    {kBed,           "TH_LH_Bed_",         kBedType},
    {kRoundChair,    "TH_GH_YellowChair_", kRoundChairType},
    {kOperatingRoom, "TH_LH_Door_Close_",  kOperatingRoomType},
};

constexpr ToolPicture kToolPictures[] = {
    {kBandAid,         "LH_Tool_1_1.png",  0.7},
    {kHandPlaster,     "LH_Tool_2_1.png",  0.7},
    {kHandSurgery,     "LH_Tool_3_1.png",  0.5},
    {kHandXray,        kDoctorOnly,        1},
    {kKneeSurgery,     kDoctorOnly,        1},
    {kLegPlaster,      "LH_Tool_2_1.png",  0.7},
    {kLegSurgery,      "LH_Tool_5_1.png",  0.7},
    {kLegXray,         "LH_Tool_4_1.png",  0.7},
    {kInjection,       "LH_Tool_6_1.png",  0.7},
    {kMedicine,        "LH_Tool_7_1.png",  0.7},
    {kPinkChairCare,   "LH_Tool_11_1.png", 0.7},
    {kPurpleChairCare, "LH_Tool_10_1.png", 0.7},
    {kHeartBeat,       "LH_Tool_8_1.png",  0.7},
    {kBloodPressure,   "LH_Tool_9_1.png",  0.7},
    {kGlucoseCheck,    "LH_Tool_12_1.png", 0.7},
};

}  // namespace surgery
// clang-format on

namespace {

// The first match wins, so a step listed in both tables would show as a station.
StepPicture pictureOf(int step, std::span<const StationPicture> stations,
                      std::span<const ToolPicture> tools) {
  for (const StationPicture& station : stations) {
    if (station.step != step) continue;
    // In the general hospital the bed gives `TH_GH_Bed_1.png` below `kMaxStationLevel` and
    // `TH_GH_Bed_2.png` from there on.
    const bool upgraded = currentHospital().getLevel(station.type, 0) >= kMaxStationLevel;
    return {std::string(station.prefix) + (upgraded ? "2.png" : "1.png"), 1};
  }
  for (const ToolPicture& tool : tools) {
    if (tool.step == step) return {std::string(tool.name), tool.scale};
  }
  // The empty scale tells the caller that nothing matched, since the name alone looks like any
  // other picture.
  return {"PinkChair_1.png", std::nullopt};
}

}  // namespace

StepPicture getPopupImage(int step) {
  switch (Running_View) {
    case kGeneral: return pictureOf(step, general::kStationPictures, general::kToolPictures);
    case kDentist: return pictureOf(step, dentist::kStationPictures, dentist::kToolPictures);
    // Every value other than the general hospital and the dentist ends up here, so a further
    // hospital needs a case of its own.
    default: return pictureOf(step, surgery::kStationPictures, surgery::kToolPictures);
  }
}

}  // namespace wardrun
