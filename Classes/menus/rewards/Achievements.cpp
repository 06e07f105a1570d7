/*
 * Holds a table of goals for each of three hospitals and turns the one for Running_View into rows
 * with the player's progress. getAchievmentData copies the table back to front, so that a row's
 * index is its distance from the table's end, and asks count() for the state of the goal's
 * counter. Several goals may share a counter, so those of 50, 150 and 250 patients advance
 * together. The result is a snapshot: whoever wants newer progress has to call again.
 */
#include "menus/rewards/Achievements.h"

#include <algorithm>
#include <span>

#include "frame/HospitalData.h"
#include "frame/HospitalIds.h"
#include "frame/Progress.h"

namespace wardrun {
namespace {

// These lie below the activities' numbers.
enum Counter {
  // count() tells these from activities by value alone, so a number here that was also an
  // activity's would hide that activity.
  kPatientsServed,
  kPowerUpsUsed,
  // Read through getLevelReach(), where the others here ask the hospital's data.
  kLevelReached,
  kChairsUnlocked,
  kBedsUnlocked,
  kCashCombos,
  kActivityCombos,
  kWinsWithoutLoss,
  // A counter added after this one must still stay below the lowest activity number, and needs a
  // case of its own in count().
  kChairsUpgraded,
};

// clang-format off
// Rows that more than one hospital has, to the letter: most are the dentist's and the surgery's.
// Their columns are those of the tables below.
constexpr Achievement kServe50 =
    {"Serve 50 patients",                                   300,  5,   50,  kPatientsServed,
     "You Served 50 Patients"};
// Shares its counter with kPowerUps50: after 35 power-ups this row stands at 20/20 and the other
// at 35/50. Claiming one takes nothing from the other.
constexpr Achievement kPowerUps20 =
    {"Use any power up for 20 times.",                      100,  2,   20,  kPowerUpsUsed,
     "You Used A Power Up For 20 Times"};
// The general hospital asks for the same level under the same title but pays 300 coins and 7
// diamonds, so it has its own row.
constexpr Achievement kReachLevel10 =
    {"Reach to level 10",                                   1100, 32,  10,  kLevelReached,
     "You Reached To Level 10"};
constexpr Achievement kServe150 =
    {"Serve 150 patients",                                  1000, 31,  150, kPatientsServed,
     "You Served 150 Patients"};
constexpr Achievement kActivityCombos50 =
    {"Perform 2 activity combos for 50 times.",             200,  3,   50,  kActivityCombos,
     "You Performed 2 Activity Combos For 50 Times"};
// The title is a translation key, so its closing full stop counts: the general table has the same
// words without it, and that is another key.
constexpr Achievement kCashCombos50 =
    {"Perform cashout combos for 50 times.",                750,  19,  50,  kCashCombos,
     "You Performed Cashout Combos For 50 Times"};
constexpr Achievement kPowerUps50 =
    {"Use any power up for 50 times.",                      900,  24,  50,  kPowerUpsUsed,
     "You Used A Power Up For 50 Times"};
// Goes on from kActivityCombos50 with the same counter, so whoever completes that one is a third
// of the way here.
constexpr Achievement kActivityCombos150 =
    {"Perform 2 activity combos for 150 times.",            1000, 30,  150, kActivityCombos,
     "You Performed 2 Activity Combos For 150 Times"};
// The one shared row that the general table uses as well, so an edit here changes all three
// hospitals.
constexpr Achievement kServe250 =
    {"Serve 250 patients",                                  1000, 31,  250, kPatientsServed,
     "You Served 250 Patients"};
constexpr Achievement kReachLevel25 =
    {"Reach to level 25",                                   1150, 33,  25,  kLevelReached,
     "You Reached To Level 25"};
// The goal is a level number: all the levels count as unlocked once getLevelReach() gives 30. More
// levels would need a higher number here.
constexpr Achievement kAllLevels =
    {"Unlock all the levels",                               1500, 40,  30,  kLevelReached,
     "You Unlock All The Levels"};

// As the list shows them, from the top. The stored flags count rows from the end of a table, so a
// new achievement can only go at its start.
constexpr Achievement kGeneralAchievements[] = {
    // title, and banner below                              coins gems goal counter
    {"Serve 50 patients",                                   100,  2,   50,  kPatientsServed,
     "You Served 50 Patients"},
    {"Use any power up for 20 times",                       200,  3,   20,  kPowerUpsUsed,
     "You Used A Power Up For 20 Times"},
    {"Remove pimples from 50 patients",                     300,  5,   50,  general::kPimpleRemoval,
     "You Removed Pimples From 50 Patients"},
    {"Reach to level 10",                                   300,  7,   10,  kLevelReached,
     "You Reached To Level 10"},
    {"Unlock all the chairs",                               500,  9,   8,   kChairsUnlocked,
     "You Unlocked All The Chairs"},
    {"Serve 150 patients",                                  500,  10,  150, kPatientsServed,
     "You Served 150 Patients"},
    {"Perform cashout combos for 50 times",                 600,  11,  50,  kCashCombos,
     "You Performed Cashout Combos For 50 Times"},
    {"Perform 2 activity combos for 150 times",             650,  13,  150, kActivityCombos,
     "You Performed 2 Activity Combos For 150 Times"},
    {"Give injection to patients for 100 times",            700,  15,  100, general::kInjection,
     "You Gave Injection To 100 Patients"},
    {"Complete 15 levels without losing any patients",      700,  17,  15,  kWinsWithoutLoss,
     "You Completed 15 Levels Without Losing Any Patients"},
    {"Perform nose surgery for 100 times",                  750,  18,  100, general::kNoseSurgery,
     "You Performed Nose Surgery For 100 Times"},
    {"Use any power up for 50 times",                       750,  19,  50,  kPowerUpsUsed,
     "You Used A Power Up For 50 Times"},
    {"Perform ear check up for 100 times",                  800,  20,  100, general::kEarCheck,
     "You Perform Ear Check Up For 100 Times"},
    {"Check blood pressure for 100 times",                  850,  21,  100, general::kBloodPressure,
     "You Checked Blood Pressure Of 100 Patients"},
    {"Unlock all the beds",                                 900,  24,  3,   kBedsUnlocked,
     "You Unlocked All The Beds"},
    {"Perform fever check up for 100 times",                1000, 27,  100, general::kFeverCheck,
     "You Performed Fever Check Up For 100 Times"},
    {"Fully upgrade all the chairs",                        1000, 30,  3,   kChairsUpgraded,
     "You Fully Upgraded All The Chairs"},
    kServe250,
    {"Give head injury treatment for 100 times",            1100, 32,  100, general::kHeadInjury,
     "You Gave Head Injury Treatment To 100 Patients"},
    {"Check the heart beat for 100 times",                  1150, 33,  100, general::kHeartBeat,
     "You Checked The Heart Beat Of 100 Patients"},
    {"Reach to level 25",                                   1300, 35,  25,  kLevelReached,
     "You Reached To Level 25"},
    {"unlock all the levels",                               1500, 40,  30,  kLevelReached,
     "You Unlock All The Levels"},
};

// Goals that depend on the hospital are written out in place, such as 12 chairs here against 8 in
// the general table and 9 in the surgery's. Of the 22 rows the first becomes row 21 and kAllLevels
// row 0. Activities have to come from dentist::, as their numbers are looked up in the current
// hospital's data.
constexpr Achievement kDentistAchievements[] = {
    // title, and banner below                              coins gems goal counter
    kServe50,
    kPowerUps20,
    {"Perform braces surgery on 100 patients.",             500,  9,   100, dentist::kBraces,
     "You Performed Braces Surgery For 100 Times"},
    kReachLevel10,
    kServe150,
    kActivityCombos50,
    {"Take x-ray of 100 patients.",                         300,  7,   100, dentist::kXray,
     "You Took X-Ray Of 100 Patients"},
    {"Fill tooth cracks for 100 patients.",                 500,  10,  100, dentist::kCrackFill,
     "You Filled Tooth Crack Of 100 Patients"},
    {"Cure gum disease for 100 times.",                     600,  11,  100, dentist::kGumDisease,
     "You Cured Gum Disease For 100 Patients"},
    {"Perform tonsil treatment for 100 times.",             650,  13,  100, dentist::kTonsils,
     "You Performed Tonsil Treatment For 100 Times"},
    {"Use mouth freshner for 100 times.",                   700,  15,  100, dentist::kMouthFreshener,
     "You Used Mouth Freshner For 100 Times"},
    {"Perform tooth removal surgery for 100 times.",        700,  17,  100, dentist::kFracturedTooth,
     "You perform tooth removal surgery for 100 times."},
    {"Solve crack puzzle from 50 times.",                   750,  18,  50,  dentist::kCrackPuzzle,
     "You Solved Crack Puzzle For 50 Times"},
    kCashCombos50,
    {"You complete 15 levels without losing any patients.", 800,  20,  15,  kWinsWithoutLoss,
     "You Completed 15 Levels Without Losing Any Patients"},
    {"After you unlock all the chairs.",                    850,  21,  12,  kChairsUnlocked,
     "You Unlocked All The Chairs"},
    kPowerUps50,
    {"Fully upgrade all the chairs.",                       1000, 27,  5,   kChairsUpgraded,
     "You Fully Upgraded All The Chairs"},
    kActivityCombos150,
    kServe250,
    kReachLevel25,
    kAllLevels,
};

// Has 23 rows, one more than the dentist's, because of the goal for beds. A shared row can
// therefore have another number here: kServe50 is row 22, while in the dentist's table it is row
// 21. Below the bed goal the two agree again, with kPowerUps50 at row 5 in both.
constexpr Achievement kSurgeryAchievements[] = {
    // title, and banner below                              coins gems goal counter
    kServe50,
    kPowerUps20,
    {"Apply band aid on 100 patients.",                     500,  9,   100, surgery::kBandAid,
     "You Applied Band Aid On 100 Patients"},
    kReachLevel10,
    kServe150,
    kActivityCombos50,
    {"Perform hand plaster on 100 patients.",               300,  7,   100, surgery::kHandPlaster,
     "You Performed Hand Plaster For 100 Times"},
    {"Perform hand surgery for 100 patients.",              500,  10,  100, surgery::kHandSurgery,
     "You Performed Hand Surgery Of 100 Patients"},
    {"Perform knee surgery for 100 times.",                 600,  11,  100, surgery::kKneeSurgery,
     "You Performed Knee Surgery For 100 Patients"},
    {"Take x-ray for 100 times.",                           650,  13,  100, surgery::kLegXray,
     "You Took X-Ray For 100 Times"},
    {"Perform leg surgery for 100 times.",                  700,  15,  100, surgery::kLegSurgery,
     "You Performed Leg Surgery For 100 Times"},
    {"Perform leg plaster for 100 times.",                  700,  17,  100, surgery::kLegPlaster,
     "You Performed Leg Plaster For 100 Times"},
    {"Give injection to 50 patients.",                      750,  18,  50,  surgery::kInjection,
     "You Gave Injection To 50 Patients"},
    kCashCombos50,
    {"Complete 15 levels without losing any patients.",     800,  20,  15,  kWinsWithoutLoss,
     "You Completed 15 Levels Without Losing Any Patients"},
    {"After you unlock all the chairs.",                    850,  21,  9,   kChairsUnlocked,
     "You Unlocked All The Chairs"},
    {"After you unlock all the beds.",                      850,  21,  2,   kBedsUnlocked,
     "You Unlocked All The Beds"},
    kPowerUps50,
    {"Fully upgrade all the chairs.",                       1000, 27,  4,   kChairsUpgraded,
     "You Fully Upgraded All The Chairs"},
    kActivityCombos150,
    kServe250,
    kReachLevel25,
    kAllLevels,
};
// clang-format on

std::span<const Achievement> currentTable() {
  switch (Running_View) {
    case kGeneral: return kGeneralAchievements;
    case kDentist: return kDentistAchievements;
    case kSurgery: return kSurgeryAchievements;
    // Any other view has no achievements: the caller gets an empty list rather than an error.
    default: return {};
  }
}

// Gives the raw total, which may be far past a goal; getAchievmentData caps it.
int count(int counter) {
  const HospitalData& hospital = currentHospital();
  switch (counter) {
    case kPatientsServed: return hospital.getGlobalCompletePatientCount();
    case kPowerUpsUsed: return hospital.getGlobalCompletePowerupCount();
    case kLevelReached: return getLevelReach();
    case kChairsUnlocked: return hospital.getGlobalUnlockChairCount();
    case kBedsUnlocked: return hospital.getGlobalUnlockBedCount();
    case kCashCombos: return hospital.getGlobalCashComboCount();
    case kActivityCombos: return hospital.getGlobal2ActivityComboCount();
    case kWinsWithoutLoss: return hospital.getGlobalLevelWithoutLosingPatientCount();
    case kChairsUpgraded: return hospital.getGlobalFullyUpgradeChairCount();
    // Takes whatever has no case above for an activity. As the parameter is a plain int, the
    // compiler cannot point out a new Counter that was left out here.
    default: return hospital.getGlobalCompleteActivityCount(counter);
  }
}

}  // namespace

std::vector<Achievement> getAchievmentData() {
  const std::span<const Achievement> table = currentTable();
  // Reverses the order, so the last entry of the table becomes row 0. A goal added at the table's
  // start gets the highest number and leaves the rows that have stored flags where they were.
  std::vector<Achievement> rows(table.rbegin(), table.rend());
  // The cap keeps the text at "50/50" and the bar at full: with 63 patients served, the goal of 50
  // holds 50 and the goal of 150 holds 63. isComplete() still works, as the cap is the goal
  // itself.
  for (Achievement& row : rows) row.progress = std::min(count(row.counter), row.target);
  return rows;
}

}  // namespace wardrun
