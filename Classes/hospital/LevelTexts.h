// The words and figures that the intro, the top panel and the result popups have in common.
#pragma once

#include <string>
#include <string_view>

namespace wardrun {

// "07" for 7. A negative number counts as 0.
std::string twoDigits(int number);
// "04:45".
std::string clockText(int minutes, int seconds);

// How a goal is shown, in the player's language.
struct GoalTexts {
  std::string_view picture;
  std::string goal;
  std::string success;
  std::string failure;
};

// Of the level that was set up last.
GoalTexts goalTexts();

}  // namespace wardrun
