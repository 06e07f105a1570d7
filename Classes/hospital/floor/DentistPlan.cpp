/*
 * Lays out the dentist's floor as constant data: where things stand, how they are stacked, which
 * treatment needs which station and tool, and what the lesson points at. The tables refer to each
 * other by activity, by station kind and, for tools, by row number, so a change in one often calls
 * for a change in another. kDentistPlan at the end gathers them into one object for the floor's
 * code to read.
 */
#include "hospital/floor/FloorPlan.h"

namespace wardrun {
namespace dentist {
namespace {

// Two tool places are not in use, but keep their numbers.
constexpr Vec2 kOffScreen{100000, 100000};

// clang-format off
constexpr Decor kDecor[] = {
    {"DH_BGWallFrame.png",       {556, 587}},
    {"DH_WaitingChairBG.png",    {776, 124}, 60, {0, 0.5}},
    {"DH_CashCounter1.png",      {101, 120}, 65},
    {"DH_CashCounter_Plant.png", {25, 187},  65},
    {"DH_CashCounter_Pad.png",   {171, 169}, 65},
    {"DH_CashCounter2.png",      {314, 31},  80},
};

// The walk, seat and doctor points are floor positions, not offsets from the chair, so moving a
// chair means changing all four points. Lower rows are drawn in front: these chairs, at height 44,
// have z 65, while the pink ones at 398 have 20.
constexpr StationSpot kWaitingChairs[] = {
    // position   z   walk         seat         doctor
    {{837, 44},   65, {840, 56},   {831, 31}},
    {{922, 44},   65, {921, 55},   {920, 31}},
    {{1007, 44},  65, {1009, 55},  {1003, 31}},
    {{1092, 44},  65, {1098, 56},  {1086, 31}},
};
constexpr StationSpot kPinkChairs[] = {
    {{769, 398},  20, {773, 424},  {763, 416},  {777, 405}},
    {{561, 398},  20, {565, 425},  {555, 417},  {561, 405}},
    {{348, 398},  20, {349, 425},  {339, 417},  {345, 405}},
};
constexpr StationSpot kPurpleChairs[] = {
    {{775, 263},  32, {790, 272},  {774, 288},  {789, 271}},
    {{595, 263},  32, {605, 271},  {594, 288},  {605, 267}},
};
constexpr StationSpot kYellowChairs[] = {
    {{148, 239},  42, {141, 248},  {134, 288},  {140, 241}},
    {{336, 240},  42, {324, 248},  {320, 290},  {324, 246}},
};
// A single chair, and the only station at which kXray is treated.
constexpr StationSpot kXrayChairs[] = {
    {{180, 414},  21, {182, 416},  {173, 420},  {180, 419}},
};
// Walk and seat are the same point, so a patient who has reached the door need not shift to a
// seat. The doctor column is left out and takes its default; kTreatments lists nothing for this
// kind.
constexpr StationSpot kDoors[] = {
    {{935, 260},  42, {908, 265},  {908, 265}},
    {{1070, 260}, 42, {1046, 265}, {1046, 265}},
};

constexpr int kOwnZ = StationGroup::kOwnZ;
// Each tick has a higher z than the stations it belongs to, for example 30 over the pink chairs'
// 20, so they do not cover it. Keep that order when a z changes.
constexpr StationGroup kStations[] = {
    // kind         picture                       empty space       tick z
    {kWaitingChair, "DH_WaitingChair_{}.png",     {{0, 0},  70},    75, kWaitingChairs},
    {kPinkChair,    "DH_PinkChair_{}.png",        {{0, 20}, kOwnZ}, 30, kPinkChairs},
    {kPurpleChair,  "DH_PurpleChair_{}.png",      {{0, 20}, kOwnZ}, 47, kPurpleChairs},
    {kYellowChair,  "DH_YellowChair_WL_{}.png",   {{0, 20}, kOwnZ}, 47, kYellowChairs},
    {kXrayChair,    "DH_YellowRoundChair_{}.png", {{0, 20}, kOwnZ}, 29, kXrayChairs},
    {kDoorRoom,     "DH_Door_Open_{}.png",        {{0, 20}, kOwnZ}, 47, kDoors},
};
constexpr int kTapOrder[] = {kPinkChair, kPurpleChair, kDoorRoom, kYellowChair, kXrayChair};

// The row number, counted from 0, is the tool number in kTreatments. That is why the unused rows 2
// and 10 must stay: without row 2, kMedicine1's number 3 would pick the kMouthFreshener tool.
constexpr ToolPlace kToolPlaces[] = {
    // position  z   activity         doctor
    {{153, 8},   80, kBraces,         {148, 30}},
    {{60, 10},   80, kCrackFill,      {62, 31}},
    {kOffScreen, 80, kCrackFill,      {164, 44}},
    {{245, 15},  80, kMedicine1,      {244, 47}},
    {{593, 21},  80, kMouthFreshener, {589, 48}},
    {{323, 26},  80, kWhitening1,     {324, 47}},
    {{406, 23},  80, kWhitening2,     {404, 48}},
    {{501, 25},  80, kWhitening3,     {492, 50}},
    {{676, 468}, 17, kMedicine3,      {678, 423}},
    {{451, 482}, 17, kTonsils,        {452, 418}},
    {kOffScreen, 11, kTonsils,        {1054, 395}},
    {{690, 335}, 11, kMedicine2,      {693, 279}},
    {{68, 434},  16, kXray,           {69, 406}},
};

// The cashier hands out free spots from the front, so the first four patients stand 50 apart, and
// later ones fill in between or share a place: the sixth stands at 96 like the second. When all
// fifteen are taken, newcomers go to spots 4 to 7, from 71 to 146.
constexpr Vec2 kCashSpots[] = {
    {46, 178}, {96, 178},  {146, 178}, {196, 178}, {71, 178},
    {96, 178}, {121, 178}, {146, 178}, {61, 178},  {76, 178},
    {91, 178}, {66, 178},  {86, 178},  {106, 178}, {126, 178},
};

// The three activities with kNoTool are those for which kHints says to tap the patient. A mini
// game's id is given just in the kMiniGame rows. Each activity here also has a row in kHints, so a
// new one needs both.
constexpr Treatment kTreatments[] = {
    // activity       station       tool     work
    {kBraces,         kYellowChair, 0,       Work::kMiniGame, MiniGameId::kBraces},
    {kCrackFill,      kYellowChair, 1,       Work::kMedicine},
    {kFracturedTooth, kYellowChair, kNoTool, Work::kMedicine},
    {kMedicine1,      kYellowChair, 3,       Work::kMedicine},
    {kWhitening1,     kPurpleChair, 5,       Work::kScrub},
    {kWhitening2,     kPurpleChair, 6,       Work::kScrub},
    {kWhitening3,     kPurpleChair, 7,       Work::kScrub},
    {kMouthFreshener, kPurpleChair, 4,       Work::kScrub},
    {kMedicine2,      kPurpleChair, 11,      Work::kMedicine},
    {kCrackPuzzle,    kPinkChair,   kNoTool, Work::kMiniGame, MiniGameId::kTeethPuzzle},
    {kGumDisease,     kPinkChair,   kNoTool, Work::kScrub},
    {kTonsils,        kPinkChair,   9,       Work::kScrub},
    {kMedicine3,      kPinkChair,   8,       Work::kMedicine},
    {kXray,           kXrayChair,   12,      Work::kXray},
};

// This hole and the next four lie over the first chair of their kind: here 154, for the chair at
// 148. If that chair moves, the hole must follow.
constexpr Hole kAtYellowChair = {{154, 318}, {0.55, 0.75}};
constexpr Hole kAtPurpleChair = {{781, 358}, {0.35, 0.7}};
constexpr Hole kAtPinkChair   = {{767, 474}, {0.35, 0.63}};
constexpr Hole kAtPinkPatient = {{767, 485}, {0.33, 0.63}};
constexpr Hole kAtXrayChair   = {{182, 476}, {0.35, 0.55}};

// Rows that ask for a tool or medicine carry a second hole, over the station where kTreatments
// uses it; rows that ask for a tap have none. The first hole follows the tool's place: kXray's
// tool is at 68, 434 and its hole at 68, 454.
constexpr HintRow kHints[] = {
    {kYellowChair,    kAtYellowChair,             "Tap on the chair"},
    {kPurpleChair,    kAtPurpleChair,             "Tap on the chair"},
    {kPinkChair,      kAtPinkChair,               "Tap on the chair"},
    {kXrayChair,      kAtXrayChair,               "Tap on the chair"},
    {kBraces,         {{153, 38},  {0.3, 0.3}},   "Take this tool",     Hole{{154, 338}, {0.55, 0.75}}},
    {kCrackFill,      {{62, 40},   {0.35, 0.3}},  "Take this tool",     kAtYellowChair},
    {kCrackPuzzle,    kAtPinkPatient,             "Tap on the patient"},
    {kFracturedTooth, kAtYellowChair,             "Tap on the patient"},
    {kGumDisease,     kAtPinkPatient,             "Tap on the patient"},
    {kMouthFreshener, {{593, 50},  {0.3, 0.3}},   "Take this tool",     kAtPurpleChair},
    {kWhitening1,     {{323, 36},  {0.25, 0.15}}, "Take this tool",     kAtPurpleChair},
    {kTonsils,        {{451, 495}, {0.4, 0.18}},  "Take this tool",     Hole{{773, 474}, {0.35, 0.63}}},
    {kXray,           {{68, 454},  {0.3, 0.3}},   "Take this tool",     kAtXrayChair},
    {kWhitening2,     {{406, 40},  {0.3, 0.17}},  "Take this tool",     kAtPurpleChair},
    {kWhitening3,     {{501, 40},  {0.4, 0.18}},  "Take this tool",     kAtPurpleChair},
    {kMedicine1,      {{245, 40},  {0.25, 0.4}},  "Take this Medicine", kAtYellowChair},
    {kMedicine2,      {{690, 365}, {0.2, 0.2}},   "Take this Medicine", kAtPurpleChair},
    {kMedicine3,      {{676, 500}, {0.25, 0.25}}, "Take this Medicine", kAtPinkChair},
    {kRoomVisit,      {{935, 380}, {0.48, 0.75}}, "Tap on the cabin"},
};
// clang-format on

}  // namespace
}  // namespace dentist

// Designated initialisers must keep the order in which FloorPlan declares its fields. A field that
// is not named takes its default; here these include boosterLeadSeconds, bedKind, paysComboCoins
// and dropsGlowEagerly, which the booster and the cashier read.
constexpr FloorPlan kDentistPlan = {
    .data = DH,
    .name = "DentistHospital",
    .map = "DentisstHospitalMap.tmx",
    .background = "DH_BG.png",
    .decor = dentist::kDecor,
    .clock = {{1003, 495}, 35},
    .machine = MachinePlan{{"DH_TeethMachine.png", {74, 490}, 16}, dentist::kTeethMachine, {0, 30}},
    .xrayImage = Decor{"DH_Xrayimage.png", {70, 511}, 16, kFoot},
    .pauseButton = {{40, 600}, 0},
    .boosterButton = {{1095, 580}, 10},
    .board = {.rest = {{943, 750}, 1000}, .drop = 110, .holdSeconds = 0.5},
    .topPanelZ = 98,
    .miniGameZ = 1000,

    .entrance = {1134, 27},
    .entranceAngle = kRightAngle,
    .walkingInKind = dentist::kWalkingIn,
    .exit = {8, 178},
    .exitKind = dentist::kExit,
    .doctorHome = {93, 67},
    .entryInterval = 10,

    .stations = dentist::kStations,
    .tapOrder = dentist::kTapOrder,
    .rooms = {.style = RoomPlan::kDoor,
              .kind = dentist::kDoorRoom,
              .step = dentist::kRoomVisit,
              .activity = dentist::kRoomVisit,
              .openDoor = "DH_Door_Open_{}.png",
              .closedDoor = "DH_Door_Close_{}.png",
              .backing = "DH_DoorBack_{}.png",
              .leaveDelay = 0.2,
              .hintDelay = 0.5,
              .flaps = true},
    .tools = {.picture = "DH_Tool_{}_1.png",
              .storedPicture = "DH_Tool_SP_{}_1.png",
              .flightSeconds = 0.2,
              .places = dentist::kToolPlaces},
    .storage = {.panel = {{957, 581}, 200},
                .firstSlot = {898, 608},
                .toolScale = 0.8,
                .noToolsZ = 250},
    .cashier = {.kind = dentist::kCashCounter,
                .computer = {"DH_CashCounter_Computer.png", {101, 182}, 65},
                .tick = {kTickPicture, {102, 176}, 65, kFoot},
                .spots = dentist::kCashSpots},
    .treatments = dentist::kTreatments,
    .lesson = {.z = 999,
               .hidesBetweenSteps = true,
               .patient = {{836, 125}, {0.3, 0.65}},
               .computer = {{100, 195}, {0.35, 0.35}},
               .rows = dentist::kHints},
};

}  // namespace wardrun
