/*
 * Puts the goal of the current level into words. `goalTexts` picks a case by `LevelGoalSelected`
 * and fills in the coin target, the time or the repeat target, so `setupLevel` must have run
 * first. Phrases are translated one by one and then joined, which keeps the order of the parts the
 * same in every language.
 */
#include "hospital/LevelTexts.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/HospitalData.h"
#include "frame/Translation.h"
#include "hospital/LevelSetup.h"

namespace wardrun {
namespace {

// Shared by the three goals that have no picture of their own.
constexpr std::string_view kPatientPicture = "WL_Popup_userIcon.png";

// A row an activity, from `kFirstActivity` on.
// clang-format off
constexpr std::string_view kActivityNames[][kHospitalCount] = {
    // general                dentist             surgery
    {"Fever Check Up",        "Braces Surgery",   "Band Aid"},
    {"Diagnosis",             "Crack Fill",       "Hand Plaster"},
    {"Injection",             "Crack Puzzle",     "Hand Surgery"},
    {"Medicine",              "Fracture Teeth",   "Hand Xray"},
    {"Medicine",              "Gum Dieses",       "Knee Surgery"},
    {"Medicine",              "Mouth Freshner",   "Leg Plaster"},
    {"Medicine",              "Teeth Whiting",    "Leg Surgery"},
    {"Medicine",              "Tonsil Treatment", "Leg Xray"},
    {"Blood Pressure Check",  "Xray",             "Treatment"},
    {"Blood Test",            "Teeth Whiting",    "Injection"},
    {"Head Injury Treatment", "Teeth Whiting",    "Medicine"},
    {"Ear Check Up",          "Medicine",         "Treatment"},
    {"Pimple Removing",       "Medicine",         "Treatment"},
    {"Heart Beat Check",      "Medicine",         "Heart Beat Check"},
    {"Nose Surgery",          "Treatment",        "Blood Pressure Check"},
    {"Fever Check Up",        "Treatment",        "Glucose Check"},
};
// clang-format on

std::string activitySentence(std::string_view opening, std::string_view ending) {
  const HospitalData& hospital = currentHospital();
  // The target is an activity number, despite the getter's name. It is counted from
  // `kFirstActivity` for the row, and the hospital from 1 for the column, so an activity that can
  // become the target needs a row above.
  const std::string_view name =
      kActivityNames[hospital.getActivityTargetName() - kFirstActivity][Running_View - 1];
  // The count stands between the name and the ending, as in "Perform Injection 5 times".
  return fmt::format("{} {} {} {}", MultiLanguage(opening), MultiLanguage(name),
                     hospital.getActivityTargetCount(), MultiLanguage(ending));
}

// The first star takes half the target, so an odd one is rounded up.
int coinsForFirstStar() {
  // A target of 101 gives 51, where plain halving would give 50.
  return (LevelCoinTarget + 1) / 2;
}

}  // namespace

std::string twoDigits(int number) {
  // Two is the least width, so 123 stays "123".
  return fmt::format("{:02}", std::max(number, 0));
}

std::string clockText(int minutes, int seconds) {
  // Seconds are not carried over into minutes, so the caller splits the time first; 0 and 75 would
  // read "00:75".
  return twoDigits(minutes) + ":" + twoDigits(seconds);
}

GoalTexts goalTexts() {
  switch (LevelGoalSelected) {
    case kGoalEarnCoins:
      return {"WL_Popup_Coin.png",
              fmt::format("{} {} {}", MultiLanguage("Earn"), coinsForFirstStar(),
                          MultiLanguage("Coins")),
              MultiLanguage("Congrats!! You hit the coin target."),
              MultiLanguage("Sorry!! You were unable to earn required coins. Try Again...")};
    case kGoalLoseNoPatient:
      return {kPatientPicture, MultiLanguage("Don't Loose Any Customer"),
              MultiLanguage("Congrats!! You served all the customers."),
              MultiLanguage("Sorry!! You loose the customer. Try Again...")};
    case kGoalKeepTools:
      return {kPatientPicture, MultiLanguage("Don't Remove Tools From Storage"),
              MultiLanguage("Congrats!! You didn't remove any item from the storage."),
              MultiLanguage("Sorry!! You removed items from the storage. Try Again...")};
    // A total of 285 seconds is split into 4 and 45 and reads "04:45".
    case kGoalFinishInTime:
      return {
          "WL_Popup_Clock.png",
          MultiLanguage("Finish Within The Time Limit") + " " +
              clockText(LevelTotalSeconds / 60, LevelTotalSeconds % 60),
          MultiLanguage("Congrats!! You finished the level within time limit."),
          MultiLanguage("Sorry!! You failed complete the level within time limit. Try Again...")};
    case kGoalRepeatActivity:
      return {kPatientPicture, activitySentence("Perform", "times"),
              activitySentence("Congrats!! You performed", "times"),
              activitySentence("Sorry!! you can't perform", "times.Try Again...")};
  }
  // Reached only with a value that is none of the five goals; all the texts are then empty.
  return {};
}

}  // namespace wardrun
