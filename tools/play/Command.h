// What a script command is given and what it answers.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/play/Driver.h"

namespace wardrun {

using Json = nlohmann::ordered_json;

// Thrown by a command that fails; the script's answer is then {"error": ...}.
struct CommandError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The words of one line. Asking for one that is not of the wanted kind is a `CommandError`.
class Arguments {
 public:
  explicit Arguments(const std::string& line);

  // Empty for a blank line.
  const std::string& command() const { return command_; }
  std::size_t count() const { return words_.size(); }

  const std::string& text(std::size_t index) const { return words_.at(index).text; }
  bool isQuoted(std::size_t index) const { return words_.at(index).quoted; }
  int integer(std::size_t index, int least, int most) const;
  double seconds(std::size_t index) const;
  Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }

 private:
  struct Word {
    std::string text;
    bool quoted;
  };

  double number(std::size_t index) const;

  std::string command_;
  std::vector<Word> words_;
};

}  // namespace wardrun
