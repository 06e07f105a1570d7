// A moment of local time kept in the store, by which a wait goes on while the game does not.
#pragma once

#include <string_view>

namespace wardrun {

// The members are the keys that the moment is stored under.
struct SavedMoment {
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view hour;
  std::string_view minute;
  std::string_view second;

  void saveNow() const;
  // Never negative: a moment that lies ahead, as after the clock was set back, is saved anew.
  int secondsSince() const;
};

}  // namespace wardrun
