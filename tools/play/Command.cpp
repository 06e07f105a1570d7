/*
 * Splits a script line into a command and its words, and reads words as numbers. Both `integer`
 * and `seconds` go through `number`, so a malformed word fails there before its range is looked
 * at.
 */
#include "tools/play/Command.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace wardrun {

Arguments::Arguments(const std::string& line) {
  std::istringstream input(line);
  input >> command_;
  // Spaces go first, so that `peek` meets either the end or the opening quote, which `std::quoted`
  // then takes away.
  while (input >> std::ws && input.peek() != EOF) {
    Word word{.quoted = input.peek() == '"'};
    if (!(input >> std::quoted(word.text))) throw CommandError("a quote is not closed");
    words_.push_back(word);
  }
}

double Arguments::number(std::size_t index) const {
  const std::string& word = text(index);
  const char* end = word.data() + word.size();
  double value = 0;
  const auto result = std::from_chars(word.data(), end, value);
  // "12x" stops short of `end`, and "inf" parses but is not finite.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
    throw CommandError(fmt::format("not a number: {}", word));
  }
  return value;
}

int Arguments::integer(std::size_t index, int least, int most) const {
  const double value = number(index);
  // Checked as a double, so the cast cannot overflow: "3e0" gives 3, "3.5" fails.
  if (value != std::floor(value) || value < least || value > most) {
    throw CommandError(
        fmt::format("not a whole number from {} to {}: {}", least, most, text(index)));
  }
  return static_cast<int>(value);
}

double Arguments::seconds(std::size_t index) const {
  constexpr double kCentury = 100 * 365.25 * 24 * 60 * 60;
  const double value = number(index);
  if (value < 0 || value > kCentury) {
    throw CommandError(fmt::format("not a length of time: {}", text(index)));
  }
  return value;
}

}  // namespace wardrun
