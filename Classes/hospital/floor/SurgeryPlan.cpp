/*
 * Lays out one floor as constant data: where stations, tools and decorations stand, which
 * treatment needs which tool, and what the lesson points at. The tables refer to one another by
 * row number: a treatment names its tool by index in kToolPlaces, and a station's index is its row
 * among its kind's spots. kSurgeryPlan gathers the tables and three small functions that shift
 * patient, doctor and cuff, and the floor's classes read them through it. Stations keep references
 * to the plan's groups, so those must outlive them.
 */
#include <iterator>

#include "hospital/floor/FloorPlan.h"

namespace wardrun {
namespace surgery {
namespace {

// How one type of patient lies on each of the two beds, and where its blood pressure is taken.
struct BedFit {
  // The subscript is the bed's index, so a third row in kBeds needs a third entry here and in
  // bloodPressure.
  Vec2 seat[2];
  Vec2 bloodPressure[2];
};

// clang-format off
constexpr BedFit kBedFits[] = {
    {{{0, 0},  {0, 0}},   {{30, -15}, {-40, -20}}},
    {{{27, 2}, {-17, 5}}, {{10, -15}, {-20, -20}}},
    {{{10, 5}, {0, 10}},  {{30, -15}, {-30, -20}}},
    {{{6, 7},  {-3, 9}},  {{10, -15}, {-30, -20}}},
    {{{4, -4}, {8, 1}},   {{35, -5},  {-50, -10}}},
    {{{5, 2},  {0, 2}},   {{30, -15}, {-45, -18}}},
};
// clang-format on

const BedFit& bedFit(int patientType) {
  // Patient types count from 1, so callers must not pass less. Type 2 reads row 1; with six rows,
  // type 7 and above fall back to row 0.
  return kBedFits[patientType <= std::ssize(kBedFits) ? patientType - 1 : 0];
}

Vec2 seatOffset(int kind, int index, int patientType) {
  // The shift is added to the spot's seat. Type 2 lies on bed 0 at {467, 478} + {27, 2} = {494,
  // 480}, and on bed 1 at {748, 474} + {-17, 5} = {731, 479}.
  return kind == kBed ? bedFit(patientType).seat[index] : Vec2{};
}

Vec2 doctorOffset(int activity, int index, int patientType) {
  // Blood pressure is taken at a place that varies with patient and bed. The three activities
  // below it share one shift for both beds, and the rest add nothing.
  switch (activity) {
    case kBloodPressure: return bedFit(patientType).bloodPressure[index];
    case kKneeSurgery:
    case kLegSurgery:
    case kGlucoseCheck: return {10, -15};
    default: return {};
  }
}

FloorPlan::Cuff cuff(int index, int /*patientType*/) {
  // The side follows from the bed alone: right for bed 1, left for bed 0.
  return {index == 1 ? kRightAngle : kLeftAngle, 0.8};
}

// clang-format off
constexpr Decor kDecor[] = {
    {"LH_PurpleChairCarpet.png",   {427, 291}},
    {"LH_Curtain.png",             {563, 349},  40, kMiddle, 0.85},
    {"LH_PinkChairCarpet.png",     {1017, 286}},
    {"LH_Curtain.png",             {869, 329},  40, kMiddle, 0.85},
    {"BigLightsOnBed.png",         {434, 593}},
    {"BigLightsOnBed.png",         {737, 593}},
    {"GH_Bed_Bottle_1.png",        {354, 537},  14},
    {"GH_Bed_Bottle_1.png",        {877, 541},  14},
    {"LH_XrayMachine.png",         {976, 494},  15},
    {"SmallLightsOnXray.png",      {1022, 594}},
    {"LH_XrayWallImage.png",       {1056, 591}, 0,  kMiddle, 0.8},
    {"LH_CenterMedicineTable.png", {680, 180},  60},
    {"LH_waitingBG.png",           {207, 167},  60},
    {"LH_CashCounter1.png",        {822, 21},   79},
    {"LH_CashCounter2.png",        {1036, 120}, 66},
    {"LH_TablePad.png",            {963, 168},  67},
    {"DH_CashCounter_Plant.png",   {1114, 182}, 67},
};

// Chair 0 is the rightmost, so Stations::firstFree fills the row from x 365 leftwards to 95. The
// doctor's place is left out, as no row of kTreatments is done here.
constexpr StationSpot kWaitingChairs[] = {
    // position   z   walk         seat         doctor
    {{365, 90},   60, {364, 88},   {360, 80}},
    {{275, 90},   60, {276, 88},   {269, 81}},
    {{185, 90},   60, {189, 88},   {180, 80}},
    {{95, 90},    60, {92, 88},    {89, 79}},
};
constexpr StationSpot kPurpleChairs[] = {
    {{351, 251},  40, {357, 250},  {350, 262},  {356, 251}},
    {{503, 249},  40, {508, 250},  {501, 260},  {509, 251}},
};
constexpr StationSpot kPinkChairs[] = {
    {{930, 234},  40, {934, 262},  {922, 261},  {933, 263}},
    {{1101, 234}, 40, {1109, 262}, {1094, 256}, {1109, 255}},
};
constexpr StationSpot kBeds[] = {
    {{415, 370},  15, {420, 400},  {467, 478},  {420, 400}},
    {{809, 370},  15, {812, 400},  {748, 474},  {813, 401}, true},
};
constexpr StationSpot kRoundChairs[] = {
    {{1066, 414}, 20, {1069, 417}, {1061, 422}, {1068, 415}},
};
constexpr StationSpot kDoors[] = {
    {{74, 241},   42, {100, 243},  {100, 243}},
    {{198, 241},  42, {221, 242},  {221, 242}},
};

constexpr int kOwnZ = StationGroup::kOwnZ;
// This order is also that of Stations::all. The {} in a plain station's picture becomes 1 or 2 by
// its level. Door 0, at {74, 241}, has its empty-space marker 15 higher, at {74, 256}, z 42.
constexpr StationGroup kStations[] = {
    // kind          picture                       empty space       tick z
    {kWaitingChair,  "LH_WaitingChair_{}.png",     {{0, 0},  kOwnZ}, 70, kWaitingChairs},
    {kPurpleChair,   "LH_PurpleChair_{}.png",      {{0, 0},  kOwnZ}, 50, kPurpleChairs},
    {kPinkChair,     "LH_PinkChair_{}.png",        {{0, 0},  kOwnZ}, 50, kPinkChairs},
    {kBed,           "LH_Bed_{}.png",              {{0, 20}, kOwnZ}, 25, kBeds},
    {kRoundChair,    "DH_YellowRoundChair_{}.png", {{0, 0},  kOwnZ}, 75, kRoundChairs},
    {kOperatingRoom, "LH_Door_Open_{}.png",        {{0, 15}, kOwnZ}, 47, kDoors},
};
// Kinds listed earlier win a tap where stations overlap. Waiting chairs are not listed, so
// stationAt can't return one and a tap can't send a patient back there.
constexpr int kTapOrder[] = {kPurpleChair, kPinkChair, kBed, kOperatingRoom, kRoundChair};

// A tool's number is its row, counted from 0, while its picture is numbered one higher: kLegXray
// is tool 3, shown by LH_Tool_4_1.png. Inserting or moving a row means renumbering the tool column
// of kTreatments and the pictures. The activity's level decides whether the tool is seen.
constexpr ToolPlace kToolPlaces[] = {
    // position  z   activity          doctor
    {{557, 15},  80, kBandAid,         {559, 43}},
    {{662, 12},  80, kHandPlaster,     {664, 42}},
    {{765, 15},  80, kHandSurgery,     {766, 42}},
    {{972, 442}, 20, kLegXray,         {964, 399}},
    {{1059, 18}, 80, kLegSurgery,      {1044, 43}},
    {{853, 14},  80, kInjection,       {855, 41}},
    {{1116, 24}, 80, kMedicine,        {1045, 44}},
    {{967, 12},  80, kHeartBeat,       {968, 41}},
    {{1107, 92}, 80, kBloodPressure,   {1044, 65}},
    {{584, 201}, 60, kPurpleChairCare, {575, 226}},
    {{679, 204}, 60, kPinkChairCare,   {677, 226}},
    {{775, 199}, 60, kGlucoseCheck,    {781, 225}},
};

// The places share y 179 and are not sorted by x. 1060, 1010 and 1050 come twice, so two indices
// can mean the same place.
constexpr Vec2 kCashSpots[] = {
    {1110, 179}, {1060, 179}, {1010, 179}, {960, 179},  {1085, 179},
    {1060, 179}, {1035, 179}, {1010, 179}, {1090, 179}, {1070, 179},
    {1050, 179}, {1095, 179}, {1080, 179}, {1065, 179}, {1050, 179},
};

// Tool 1 serves both kLegPlaster and kHandPlaster, though one is scrubbing and the other a
// mini-game. Rows with kNoTool need nothing in storage, as ToolStorage::isHaveTool accepts that
// value at once.
constexpr Treatment kTreatments[] = {
    // activity        station       tool     work
    {kBandAid,         kPurpleChair, 0,       Work::kScrub},
    {kPurpleChairCare, kPurpleChair, 9,       Work::kScrub},
    {kHeartBeat,       kPurpleChair, 7,       Work::kScrub},
    {kHandSurgery,     kPurpleChair, 2,       Work::kMiniGame, MiniGameId::kHandSurgery},
    {kLegPlaster,      kPinkChair,   1,       Work::kScrub},
    {kInjection,       kPinkChair,   5,       Work::kScrub},
    {kMedicine,        kPinkChair,   6,       Work::kScrub},
    {kPinkChairCare,   kPinkChair,   10,      Work::kScrub},
    {kHandPlaster,     kPinkChair,   1,       Work::kMiniGame, MiniGameId::kHandPlaster},
    {kBloodPressure,   kBed,         8,       Work::kBloodPressure},
    {kGlucoseCheck,    kBed,         11,      Work::kStandBy},
    {kKneeSurgery,     kBed,         kNoTool, Work::kMiniGame, MiniGameId::kKneeSurgery},
    {kLegSurgery,      kBed,         4,       Work::kMiniGame, MiniGameId::kLegSurgery},
    {kLegXray,         kRoundChair,  3,       Work::kScrub},
    {kHandXray,        kRoundChair,  kNoTool, Work::kMiniGame, MiniGameId::kHandXray},
};

// These four holes lie over station 0 of their kind: purple chair 0 stands at {351, 251}, its hole
// at {355, 331}. Moving a first station means moving its hole too.
constexpr Hole kAtPurpleChair = {{355, 331},  {0.38, 0.6}};
constexpr Hole kAtPinkChair   = {{930, 325},  {0.36, 0.58}};
constexpr Hole kAtBed         = {{415, 470},  {0.95, 0.5}};
constexpr Hole kAtRoundChair  = {{1066, 480}, {0.35, 0.5}};

// The first column mixes station kinds with activities. Treatments that need a tool have two
// holes, the tool's and then the station's; kHandXray and kKneeSurgery have the station's alone.
// kLegPlaster points at x 662, where the tool that it shares with kHandPlaster lies.
constexpr HintRow kHints[] = {
    {kPurpleChair,     kAtPurpleChair,              "Tap on the chair"},
    {kPinkChair,       kAtPinkChair,                "Tap on the chair"},
    {kBed,             kAtBed,                      "Tap on the chair"},
    {kRoundChair,      kAtRoundChair,               "Tap on the chair"},
    {kBandAid,         {{557, 40},   {0.25, 0.25}}, "Take this tool",     kAtPurpleChair},
    {kHandPlaster,     {{662, 40},   {0.25, 0.25}}, "Take this tool",     kAtPinkChair},
    {kHandSurgery,     {{765, 50},   {0.18, 0.38}}, "Take this tool",     kAtPurpleChair},
    {kHandXray,        kAtRoundChair,               "Tap on the patient"},
    {kKneeSurgery,     kAtBed,                      "Tap on the patient"},
    {kLegPlaster,      {{662, 40},   {0.25, 0.25}}, "Take this tool",     kAtPinkChair},
    {kLegSurgery,      {{1059, 40},  {0.38, 0.2}},  "Take this tool",     kAtBed},
    {kLegXray,         {{972, 455},  {0.25, 0.25}}, "Take this tool",     kAtRoundChair},
    {kOperation,       {{74, 335},   {0.4, 0.7}},   "Tap on the cabin"},
    {kInjection,       {{853, 40},   {0.35, 0.15}}, "Take this tool",     kAtPinkChair},
    {kMedicine,        {{1116, 50},  {0.18, 0.27}}, "Take this medicine", kAtPinkChair},
    {kPinkChairCare,   {{679, 220},  {0.33, 0.15}}, "Take this tool",     kAtPinkChair},
    {kPurpleChairCare, {{584, 225},  {0.3, 0.18}},  "Take this tool",     kAtPurpleChair},
    {kHeartBeat,       {{967, 40},   {0.3, 0.3}},   "Take this tool",     kAtPurpleChair},
    {kBloodPressure,   {{1107, 125}, {0.3, 0.3}},   "Take this tool",     kAtBed},
    {kGlucoseCheck,    {{775, 220},  {0.3, 0.2}},   "Take this tool",     kAtBed},
};
// clang-format on

}  // namespace
}  // namespace surgery

// Some fields steer code elsewhere: rooms.kind makes Stations build Room objects, bedKind picks
// the bed picture for locked spots, and RoomPlan::kDoor keeps a refused tap on a door from raising
// a wrong sign. The storage slots are drawn one above their panel, so at z 98.
constexpr FloorPlan kSurgeryPlan = {
    .data = LH,
    .name = "LH_SurgeryHospital",
    .map = "LH_SurgeryMap.tmx",
    .background = "LH_BG.png",
    .decor = surgery::kDecor,
    .clock = {{141, 437}, 17},
    .pauseButton = {{44, 599}, 100},
    .boosterButton = {{48, 513}, 10},
    .board = {.rest = {{943, 750}, 100}, .drop = 110, .holdSeconds = 0.2},
    .topPanelZ = 98,
    .miniGameZ = 99,

    .entrance = {4, 59},
    .entranceAngle = kLeftAngle,
    .walkingInKind = surgery::kWalkingIn,
    .exit = {1134, 179},
    .exitKind = surgery::kExit,
    .doctorHome = {1044, 65},

    .stations = surgery::kStations,
    .tapOrder = surgery::kTapOrder,
    .bedKind = surgery::kBed,
    .rooms = {.style = RoomPlan::kDoor,
              .kind = surgery::kOperatingRoom,
              .step = surgery::kOperation,
              .activity = surgery::kOperation,
              .openDoor = "LH_Door_Open_{}.png",
              .closedDoor = "LH_Door_Close_{}.png",
              .backing = "LH_DoorBack_{}.png",
              .dialDelay = 0.2,
              .leaveDelay = 0.2,
              .hintDelay = 0.5},
    .tools = {.picture = "LH_Tool_{}_1.png",
              .storedPicture = "LH_Tool_SP_{}_1.png",
              .scale = 0.9,
              .raysDrop = 15,
              .flightSeconds = 0.2,
              .places = surgery::kToolPlaces},
    // The notice stays under a mini-game, whose frame a long text reaches.
    .storage = {.panel = {{200, 570}, 97},
                .firstSlot = {140, 598},
                .toolScale = 0.6,
                .noToolsZ = 99},
    .cashier = {.kind = surgery::kCashCounter,
                .computer = {"DH_CashCounter_Computer.png", {1037, 183}, 67},
                .tick = {kTickPicture, {1036, 198}, 67},
                .spots = surgery::kCashSpots},
    .treatments = surgery::kTreatments,
    .lesson = {.z = 97,
               .hidesBetweenSteps = false,
               .patient = {{365, 165}, {0.3, 0.65}},
               .computer = {{1037, 190}, {0.33, 0.33}},
               .rows = surgery::kHints},

    .seatOffset = surgery::seatOffset,
    .doctorOffset = surgery::doctorOffset,
    .cuff = surgery::cuff,
};

}  // namespace wardrun
