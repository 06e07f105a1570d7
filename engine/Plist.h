// A property list whose root is a dictionary of numbers, texts and arrays of texts.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wardrun {

class Plist {
 public:
  // A key that is absent, or holds something else, reads as the fallback or as empty.
  float number(std::string_view key, float fallback = 0) const;
  std::string text(std::string_view key) const;
  std::span<const std::string> texts(std::string_view key) const;

  // In the order of the file. A repeated key is listed each time; its first value holds.
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  friend Plist loadPlist(std::string_view name);

  std::vector<std::string> keys_;
  std::map<std::string, std::string, std::less<>> scalars_;
  std::map<std::string, std::vector<std::string>, std::less<>> arrays_;
};

// Reads the resource called `name`. One that is missing or malformed is reported and gives no keys.
Plist loadPlist(std::string_view name);

// The finite number that the whole of `text` spells.
std::optional<float> parseNumber(std::string_view text);

}  // namespace wardrun
