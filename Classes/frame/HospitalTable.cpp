/*
 * Holds the fixed data of the three hospitals: their stations, when each instance opens, what
 * activities pay and how long patients wait for them. Each HospitalTable gathers spans over the
 * arrays and owns none of them, so the arrays must live as long as the program. HospitalData
 * copies some of the numbers into the save and reads others directly. A changed station unlock
 * level therefore reaches existing players, while a price that is already saved stays as it was.
 */
#include "frame/HospitalTable.h"

namespace wardrun {
namespace {

constexpr int kNever = StationRow::kNever;
// Shared by the general and the dentist's table; surgery's names no list.
constexpr int kPowerUpUnlockAt[] = {3, 5, 10};

}  // namespace

// clang-format off
namespace general {

// Unlock levels rise along a row, because a later instance copies the level of instance 0 and must
// not open before it. A row has room for four instances, and unused places are 0, the same as
// kNever. Of the three yellow chairs only the first can open.
constexpr StationRow kStations[] = {
    // type             kind           furniture          instances unlock
    {kWaitingChairType, kWaitingChair, Furniture::kChair, 4,        {1, 8, 13, 24}},
    {kBedType,          kBed,          Furniture::kBed,   3,        {1, 8, 22}},
    {kPinkChairType,    kPinkChair,    Furniture::kChair, 3,        {2, 6, 20}},
    {kYellowChairType,  kYellowChair,  Furniture::kChair, 3,        {9, kNever, kNever}},
    {kDoctorCabinType,  kDoctorCabin,  Furniture::kRoom,  2,        {3, 7}},
};

// Each station kind named here needs a row in kStations, as the check of a stored unlock level
// reads that row's first entry directly. No activity may open before its station: kBloodTest and
// the yellow chair both come at 9. Rows are found by id, so their order does not matter for
// lookups.
constexpr ActivityRow kActivities[] = {
    // id            unlock coins station       patience
    {kFeverCheck,    1,     7,    kBed,         15},
    {kDiagnosis,     3,     8,    kDoctorCabin, 10},
    {kInjection,     2,     5,    kPinkChair,   10},
    {kMedicine1,     4,     5,    kPinkChair,   10},
    {kMedicine2,     5,     5,    kPinkChair,   10},
    {kMedicine3,     7,     5,    kPinkChair,   10},
    {kMedicine4,     8,     7,    kPinkChair,   10},
    {kMedicine5,     10,    7,    kPinkChair,   10},
    {kBloodPressure, 6,     9,    kPinkChair,   10},
    {kBloodTest,     9,     10,   kYellowChair, 10},
    {kHeadInjury,    11,    11,   kBed,         12},
    {kEarCheck,      16,    12,   kBed,         15},
    {kPimpleRemoval, 18,    13,   kPinkChair,   10},
    {kHeartBeat,     22,    14,   kBed,         10},
    {kNoseSurgery,   25,    15,   kBed,         15},
};

// In a patient's steps the cabin stands for the diagnosis.
constexpr PaidStep kPaidSteps[] = {{kFeverBag, 7}, {kDoctorCabin, 8}};

}  // namespace general

namespace dentist {

// The teeth machine, the cash counter and the exit have no row, so they have no type name and no
// level.
constexpr StationRow kStations[] = {
    // type             kind           furniture          instances unlock
    {kWaitingChairType, kWaitingChair, Furniture::kChair, 4,        {1, 6, 11, 17}},
    {kYellowChairType,  kYellowChair,  Furniture::kChair, 2,        {1, 7}},
    {kPurpleChairType,  kPurpleChair,  Furniture::kChair, 2,        {13, 15}},
    {kPinkChairType,    kPinkChair,    Furniture::kChair, 3,        {5, 9, 20}},
    {kXrayChairType,    kXrayChair,    Furniture::kChair, 1,        {27}},
    {kDoorRoomType,     kDoorRoom,     Furniture::kRoom,  2,        {8, 14}},
};

// Rows follow the ids and not the unlock levels: kMedicine1 opens at 4 but stands after kXray at
// 27. The unlock level is also the latest that a save may hold. kTonsils can be moved to any level
// from 5, when the pink chair opens, to 19.
constexpr ActivityRow kActivities[] = {
    // id             unlock coins station       patience
    {kBraces,         1,     5,    kYellowChair, 20},
    {kCrackFill,      3,     7,    kYellowChair, 25},
    {kCrackPuzzle,    5,     6,    kPinkChair,   18},
    {kFracturedTooth, 7,     5,    kYellowChair, 22},
    {kGumDisease,     9,     3,    kPinkChair,   18},
    {kMouthFreshener, 13,    5,    kPurpleChair, 15},
    {kWhitening1,     15,    4,    kPurpleChair, 13},
    {kTonsils,        19,    5,    kPinkChair,   15},
    {kXray,           27,    8,    kXrayChair,   15},
    {kWhitening2,     14,    4,    kPurpleChair, 12},
    {kWhitening3,     17,    4,    kPurpleChair, 15},
    {kMedicine1,      4,     2,    kYellowChair, 14},
    {kMedicine2,      16,    2,    kPurpleChair, 12},
    {kMedicine3,      10,    2,    kPinkChair,   15},
    {kRoomVisit,      8,     5,    kDoorRoom,    15},
};

}  // namespace dentist

namespace surgery {

// Two waiting chairs open at level 1, so Init sets both to level 1 and neither has to copy the
// other.
constexpr StationRow kStations[] = {
    // type              kind            furniture          instances unlock
    {kWaitingChairType,  kWaitingChair,  Furniture::kChair, 4,        {1, 1, 7, 20}},
    {kPurpleChairType,   kPurpleChair,   Furniture::kChair, 2,        {1, 9}},
    {kPinkChairType,     kPinkChair,     Furniture::kChair, 2,        {7, 10}},
    {kBedType,           kBed,           Furniture::kBed,   2,        {15, 17}},
    {kRoundChairType,    kRoundChair,    Furniture::kChair, 1,        {3}},
    {kOperatingRoomType, kOperatingRoom, Furniture::kRoom,  2,        {5, 22}},
};

// No patience is not the same as 0: a 0 would still be given the station's activity time, while
// std::nullopt leaves the activity out of the patience update.
constexpr ActivityRow kActivities[] = {
    // id              unlock coins station         patience
    {kBandAid,         1,     5,    kPurpleChair,   15},
    {kHandPlaster,     7,     5,    kPinkChair,     20},
    {kHandSurgery,     9,     5,    kPurpleChair,   20},
    {kHandXray,        13,    5,    kRoundChair,    20},
    {kKneeSurgery,     15,    5,    kBed,           20},
    {kLegPlaster,      20,    5,    kPinkChair,     20},
    {kLegSurgery,      24,    5,    kBed,           20},
    {kLegXray,         3,     5,    kRoundChair,    20},
    {kOperation,       5,     5,    kOperatingRoom, 15},
    {kInjection,       10,    5,    kPinkChair,     18},
    {kMedicine,        14,    5,    kPinkChair,     20},
    {kPinkChairCare,   12,    5,    kPinkChair,     17},
    {kPurpleChairCare, 11,    5,    kPurpleChair,   21},
    {kHeartBeat,       4,     5,    kPurpleChair,   21},
    {kBloodPressure,   17,    5,    kBed,           21},
    {kGlucoseCheck,    16,    5,    kBed,           std::nullopt},
};

}  // namespace surgery

// clang-format on

constexpr HospitalTable kGeneralTable = {
    .id = kGeneral,
    .prefix = "GH",
    .introPrefix = "Intro",
    .storageType = "GH_StorageLevel_",
    .toolType = "GH_ToolLevel_",
    .stations = general::kStations,
    .activities = general::kActivities,
    .paidSteps = general::kPaidSteps,
    .storageUnlockAt = {1, 1, 6, 13, 15, 22},
    .powerUpUnlockAt = kPowerUpUnlockAt,
    .startsFurnished = true,
};

// Fields left out are empty or false. There are thus no paid steps, and level 1 items are
// announced like later ones. The header's extern declaration gives the table external linkage,
// which a constexpr variable lacks by default.
constexpr HospitalTable kDentistTable = {
    .id = kDentist,
    .prefix = "DH",
    .introPrefix = "DH_Intro",
    .storageType = "DH_StorageLevel_",
    .toolType = "DH_ToolLevelOf_",
    .stations = dentist::kStations,
    .activities = dentist::kActivities,
    .storageUnlockAt = {1, 1, 7, 11, 15, 17},
    .powerUpUnlockAt = kPowerUpUnlockAt,
};

// Without a power-up list, Init writes no power-up unlock levels for this hospital.
constexpr HospitalTable kSurgeryTable = {
    .id = kSurgery,
    .prefix = "LH",
    .introPrefix = "LH_Intro",
    .storageType = "LH_StorageLevel_",
    .toolType = "LH_ToolLevel_",
    .stations = surgery::kStations,
    .activities = surgery::kActivities,
    .storageUnlockAt = {1, 1, 9, 15, 24, 25},
    .logsActivities = true,
};

}  // namespace wardrun
