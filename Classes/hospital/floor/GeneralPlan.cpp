/*
 * Describes the general hospital as constant tables, gathered at the end in `kGeneralPlan`, which
 * `Floor` reads while it is built and played. The tables lean on one another: treatments name a
 * station kind and a position in the tool table, and hints repeat the coordinates of stations and
 * tools, so a change to one often needs a change to another. The plan holds only views of these
 * arrays, which live as long as the program. A few functions supply what a table cannot, namely
 * the furnishing of single stations and the small shifts for a patient's build.
 */
#include "hospital/floor/FloorPlan.h"
#include "hospital/floor/Station.h"

namespace wardrun {
namespace general {
namespace {

void furnishBed(Node& /*floor*/, Station& bed) {
  bed.add(sprite("GH_Bed_Shadow_1.png").at(114, -4).anchored(kFoot).z(-2).still());
  // The bottle's place depends on the bed's flip: x is 57 on an unflipped bed and 194 on a flipped
  // one.
  const Vec2 drip = bed.isFlippedX() ? Vec2{194, 41} : Vec2{57, 39};
  bed.add(sprite("GH_Bed_Bottle_1.png").at(drip).anchored(kFoot).z(-1).still());
}

void furnishPinkChair(Node& floor, Station& chair) {
  chair.add(sprite("PinkChair_Shadow_1.png").at(47, -20).anchored(kFoot).z(-1).still());
  // The table below is a child of the floor, so it would not vanish with a hidden chair. Such a
  // chair gets its shadow only.
  if (!chair.isVisible()) return;
  // For the chair at {857, 229} this gives {916, 236}, halfway to the next chair at x 975. Draw
  // order 50 puts it just behind the chairs' 51.
  floor.add(sprite("PinkChair_Table_1.png")
                .at(chair.position() + Vec2{59, 7})
                .anchored(kFoot)
                .z(50)
                .still());
}

// The table and microscope stand at fixed points on the floor, whether or not the chair is
// visible. That suits a single yellow chair; a second would put another pair on the same spot.
void furnishYellowChair(Node& floor, Station& chair) {
  chair.add(sprite("GH_YellowChair_Shadow_1.png").at(30, 1).anchored(kFoot).z(-1).still());
  floor.add(sprite("GH_YellowChair_Table.png").at(1002, 427).z(28).still())
      ->add(sprite("GH_YellowChair_Table_Shadow.png").at(32, 12).z(-1).still());
  floor.add(sprite("GH_YellowChair_Microscope.png").at(998, 446).anchored(kFoot).z(29).still())
      ->add(sprite("GH_YellowChair_Microscope_Shadow.png").at(37, 0).anchored(kFoot).z(-1).still());
}

// Gives the shift from a spot's `seat`, and none for a kind or patient type not listed. Patient
// type 5 on the first pink chair goes from {852, 209} to {852, 224}.
Vec2 seatOffset(int kind, int index, int patientType) {
  if (kind == kPinkChair && patientType >= 5) return {0, 15};
  if (kind != kBed) return {};
  switch (patientType) {
    // Bed 1 is the mirrored one, so the sideways shift turns round there: {373, 464} becomes {388,
    // 474} on bed 0, and {771, 464} becomes {756, 474} on bed 1.
    case 2: return {index == 1 ? -15 : 15, 10};
    case 3:
    case 4: return {10, 10};
    case 5:
    case 6: return {0, 10};
    default: return {};
  }
}

Vec2 doctorOffset(int activity, int index, int /*patientType*/) {
  // One entry for each row of `kPinkChairs`, in the same order, so another chair needs another
  // entry. For chair 0 the doctor's point {861, 208} becomes {820, 194}.
  constexpr Vec2 kBesidePinkChair[] = {{-41, -14}, {-44, -14}, {-37, -13}};
  return activity == kBloodPressure ? kBesidePinkChair[index] : Vec2{};
}

// Types from 3 up get a cuff at 0.8 of the full width; the chair makes no difference.
FloorPlan::Cuff cuff(int /*index*/, int patientType) {
  return {kRightAngle, patientType >= 3 ? 0.8f : 1};
}

// clang-format off
constexpr Decor kDecor[] = {
    {"GH_PinkChairCarpet.png",   {974, 237}},
    {"GH_PinkChairCurtain.png",  {797, 306},  50},
    {"GH_YellowChair_Light.png", {987, 621}},
    {"GH_YellowChair_Tube.png",  {1042, 524}, 25},
    {"GH_ToolTable.png",         {573, 433}},
    {"GH_WaitingChairBG.png",    {0, 103},    67, {0, 0.5}},
    {"GH_CashCounter1.png",      {840, 72},   70},
    {"GH_CashCounter2.png",      {840, 72},   80},
};

constexpr StationSpot kWaitingChairs[] = {
    // position   z   walk         seat         doctor
    {{285, 58},   70, {284, 42},   {280, 39}},
    {{204, 58},   70, {204, 41},   {199, 39}},
    {{123, 58},   70, {124, 42},   {117, 39}},
    {{42, 58},    70, {37, 41},    {37, 39}},
};
// The second bed is mirrored, so its patient lies to the left of its position (771 against 823),
// while on the others the seat is to the right (373 against 323).
constexpr StationSpot kBeds[] = {
    {{323, 379},  17, {316, 386},  {373, 464},  {316, 386}},
    {{823, 379},  17, {829, 386},  {771, 464},  {829, 386}, true},
    {{323, 231},  35, {316, 242},  {371, 317},  {316, 242}},
};
constexpr StationSpot kPinkChairs[] = {
    {{857, 229},  51, {861, 208},  {852, 209},  {861, 208}},
    {{975, 229},  51, {981, 208},  {970, 209},  {981, 208}},
    {{1093, 229}, 51, {1093, 207}, {1087, 209}, {1093, 207}},
};
constexpr StationSpot kYellowChairs[] = {
    {{1088, 374}, 31, {1085, 361}, {1080, 367}, {1085, 355}},
};
// No doctor's point is given, since patients are treated here without her. Walk and seat are
// equal, so a patient is not shifted on arrival.
constexpr StationSpot kCabins[] = {
    {{157, 269},  35, {156, 250},  {156, 250}},
    {{59, 269},   35, {53, 250},   {53, 250}},
};

constexpr int kOwnZ = StationGroup::kOwnZ;
// Where a tick has its own draw order it lies above its station: 54 over 51 for pink chairs, 35
// over 31 for the yellow one, 39 over 35 for cabins.
constexpr StationGroup kStations[] = {
    // kind         picture                   empty space       tick z
    {kWaitingChair, "GH_WaitingChair_{}.png", {{0, 0},  kOwnZ}, kOwnZ, kWaitingChairs},
    {kBed,          "GH_Bed_{}.png",          {{0, 20}, kOwnZ}, kOwnZ, kBeds,         furnishBed},
    {kPinkChair,    "PinkChair_{}.png",       {{0, 0},  kOwnZ}, 54,    kPinkChairs,   furnishPinkChair},
    {kYellowChair,  "GH_YellowChair_{}.png",  {{0, 0},  kOwnZ}, 35,    kYellowChairs, furnishYellowChair},
    {kDoctorCabin,  "GH_DoctorCabin_{}.png",  {{0, 0},  kOwnZ}, 39,    kCabins},
};
// Waiting chairs are built as stations but have no place in this order.
constexpr int kTapOrder[] = {kBed, kPinkChair, kYellowChair, kDoctorCabin};

// A row's position is its identity: `kTreatments` refers to it from 0, and the picture's number is
// one more, so row 9 shows "GH_Tool_10_1.png". Inserting a row in the middle shifts both for all
// that follow. The first two rows share an activity, so unlocking the fever check brings both of
// its tools.
constexpr ToolPlace kToolPlaces[] = {
    // position  z   activity        doctor
    {{600, 16},  80, kFeverCheck,    {589, 10},  kFrontAngle},
    {{681, 16},  80, kFeverCheck,    {685, 10},  kFrontAngle},
    {{775, 16},  80, kInjection,     {766, 10},  kFrontAngle},
    {{854, 16},  80, kMedicine1,     {854, 10},  kFrontAngle},
    {{465, 454}, 16, kMedicine2,     {464, 380}, kBackAngle},
    {{923, 16},  80, kMedicine3,     {927, 10},  kFrontAngle},
    {{985, 16},  80, kMedicine4,     {989, 10},  kFrontAngle},
    {{1048, 16}, 80, kMedicine5,     {1045, 10}, kFrontAngle},
    {{534, 455}, 16, kBloodPressure, {532, 380}, kBackAngle},
    {{604, 456}, 16, kHeadInjury,    {599, 380}, kBackAngle},
    {{1115, 37}, 80, kEarCheck,      {1062, 29}, kFrontAngle},
    {{675, 451}, 16, kHeartBeat,     {667, 380}, kBackAngle},
};

// The first four spots are 50 apart; later ones fill the gaps, such as 1069 between 1044 and 1094.
constexpr Vec2 kCashSpots[] = {
    {1094, 97},  {1044, 97},  {994, 97},   {944, 97},   {1069, 100},
    {1044, 100}, {1019, 100}, {994, 100},  {1079, 97},  {1064, 97},
    {1049, 97},  {1074, 100}, {1054, 100}, {1034, 100}, {1014, 100},
};

// Looked up by activity, and the first match wins, so an activity should have one row. Tools may
// be shared: tool 10 serves the ear check, nose surgery and pimple removal, though it arrives with
// the ear check. The blood test needs no tool.
constexpr Treatment kTreatments[] = {
    // activity      station       tool     work
    {kFeverCheck,    kBed,         0,       Work::kThermometer},
    {kFeverBag,      kBed,         1,       Work::kIceBag},
    {kHeadInjury,    kBed,         9,       Work::kMiniGame, MiniGameId::kHeadInjury},
    {kEarCheck,      kBed,         10,      Work::kMiniGame, MiniGameId::kEarCheck},
    {kHeartBeat,     kBed,         11,      Work::kMiniGame, MiniGameId::kHeartBeat},
    {kNoseSurgery,   kBed,         10,      Work::kMiniGame, MiniGameId::kNoseSurgery},
    {kBloodPressure, kPinkChair,   8,       Work::kBloodPressure},
    {kMedicine1,     kPinkChair,   3,       Work::kQuickMedicine},
    {kMedicine2,     kPinkChair,   4,       Work::kQuickMedicine},
    {kMedicine3,     kPinkChair,   5,       Work::kQuickMedicine},
    {kMedicine4,     kPinkChair,   6,       Work::kQuickMedicine},
    {kMedicine5,     kPinkChair,   7,       Work::kQuickMedicine},
    {kInjection,     kPinkChair,   2,       Work::kInjection},
    {kPimpleRemoval, kPinkChair,   10,      Work::kInjection},
    {kBloodTest,     kYellowChair, kNoTool, Work::kMiniGame, MiniGameId::kBloodCheck},
};

// Each hole lies over the first spot of its kind, 90 above the bed's position, 50 above the pink
// chair's and 60 above the yellow one's. If that spot moves, its hole must move too.
constexpr Hole kAtBed         = {{323, 469},  {0.95, 0.5}};
constexpr Hole kAtPinkChair   = {{857, 279},  {0.3, 0.65}};
constexpr Hole kAtYellowChair = {{1088, 434}, {0.3, 0.45}};

// Rows with a station's kind tell where to send the patient, and the others how to treat it. The
// fever check first shows {600, 36}, which is 20 above its tool, then `kAtBed` for the way back.
// The blood test has no second hole because there is no tool to fetch.
constexpr HintRow kHints[] = {
    {kBed,           kAtBed,                      "Tap on the bed"},
    {kPinkChair,     kAtPinkChair,                "Tap on the chair"},
    {kYellowChair,   kAtYellowChair,              "Tap on the chair"},
    {kDoctorCabin,   {{157, 349}, {0.4, 0.75}},   "Tap on the cabin"},
    {kFeverCheck,    {{600, 36},  {0.25, 0.25}},  "Take this tool",     kAtBed},
    {kInjection,     {{775, 36},  {0.25, 0.25}},  "Take this tool",     kAtPinkChair},
    {kMedicine1,     {{854, 36},  {0.25, 0.25}},  "Take this medicine", kAtPinkChair},
    {kMedicine2,     {{465, 474}, {0.3, 0.3}},    "Take this medicine", kAtPinkChair},
    {kMedicine3,     {{923, 36},  {0.25, 0.25}},  "Take this medicine", kAtPinkChair},
    {kMedicine4,     {{985, 36},  {0.25, 0.25}},  "Take this medicine", kAtPinkChair},
    {kMedicine5,     {{1048, 36}, {0.25, 0.25}},  "Take this medicine", kAtPinkChair},
    {kBloodPressure, {{534, 485}, {0.3, 0.3}},    "Take this tool",     kAtPinkChair},
    {kBloodTest,     kAtYellowChair,              "Tap on the patient"},
    {kHeadInjury,    {{600, 480}, {0.27, 0.27}},  "Take this tool",     kAtBed},
    {kEarCheck,      {{1115, 57}, {0.27, 0.27}},  "Take this tool",     kAtBed},
    {kPimpleRemoval, {{1115, 57}, {0.3, 0.3}},    "Take this tool",     kAtPinkChair},
    {kHeartBeat,     {{675, 481}, {0.3, 0.3}},    "Take this tool",     kAtBed},
    {kNoseSurgery,   {{1115, 57}, {0.3, 0.3}},    "Take this tool",     kAtBed},
    {kFeverBag,      {{681, 36},  {0.25, 0.25}},  "Take this tool",     kAtBed},
};
// clang-format on

}  // namespace
}  // namespace general

// The `extern` declaration in the included header is what makes this constant visible to other
// sources; `constexpr` alone would keep it local to this one. Entries must follow the order of the
// struct's members. Those left out keep their defaults: there is no machine or X-ray image,
// arrivals follow the level because `entryInterval` is empty, and the rooms' dial and leave delays
// are zero.
constexpr FloorPlan kGeneralPlan = {
    .data = GH,
    .name = "GeneralHospital",
    .map = "GeneralHospitalMap.tmx",
    .background = "GH_BG.png",
    .decor = general::kDecor,
    .clock = {{110, 454}, 35},
    .pauseButton = {{1096, 590}, 100},
    .boosterButton = {{235, 597}, 150},
    .board = {.rest = {{943, 670}, 100}, .drop = 30, .holdSeconds = 0.2},
    .topPanelZ = 1000,
    .miniGameZ = 10000,
    .miniGameTag = 1111,

    .entrance = {1, 24},
    .entranceAngle = kRightAngle,
    .walkingInKind = general::kWalkingIn,
    .exit = {1135, 99},
    .exitKind = general::kExit,
    .doctorHome = {1020, 27},

    .stations = general::kStations,
    .tapOrder = general::kTapOrder,
    .bedKind = general::kBed,
    .rooms = {.style = RoomPlan::kCabin,
              .kind = general::kDoctorCabin,
              .step = general::kDoctorCabin,
              .activity = general::kDiagnosis,
              .openDoor = "GH_DoctorCabin_DoorOpen_{}.png",
              .closedDoor = "GH_DoctorCabin_DoorClose_{}.png",
              .enterDelay = 0.3,
              .hintDelay = 3.3,
              .flaps = true},
    .tools = {.picture = "GH_Tool_{}_1.png",
              .storedPicture = "GH_Tool_{}_1.png",
              .raysDrop = 15,
              .flightSeconds = 0.5,
              .places = general::kToolPlaces},
    .storage = {.panel = {{95, 581}, 200},
                .firstSlot = {34, 608},
                .toolScale = 0.8,
                .noToolsZ = 250},
    .cashier = {.kind = general::kCashCounter,
                .computer = {"GH_CashCounter_Computer.png", {1040, 116}, 70, kFoot},
                .tick = {kTickPicture, {1040, 146}, 70, kFoot},
                .spots = general::kCashSpots},
    .treatments = general::kTreatments,
    .lesson = {.z = 999,
               .hidesBetweenSteps = true,
               .patient = {{285, 128}, {0.3, 0.65}},
               .computer = {{1040, 151}, {0.35, 0.35}},
               .rows = general::kHints},

    .seatOffset = general::seatOffset,
    .doctorOffset = general::doctorOffset,
    .cuff = general::cuff,

    .takesTapsBeforeOpening = true,
    .dropsGlowEagerly = true,
    .paysComboCoins = true,
    .needsEveryPatient = true,
    .translatesNoTool = false,
    .miniGameSettleSeconds = 0.1,
    .boosterLeadSeconds = 0.35,
};

}  // namespace wardrun
