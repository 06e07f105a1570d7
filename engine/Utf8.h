// Reads UTF-8 text a character at a time.
#pragma once

#include <bit>
#include <string_view>

namespace wardrun {

struct Utf8Character {
  char32_t code;
  std::string_view bytes;
};

// Takes the first character off a text that is not empty. A broken one gives U+FFFD.
constexpr Utf8Character takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto promised = static_cast<std::size_t>(std::countl_one(lead));
  char32_t code = lead & (0x7F >> promised);
  std::size_t length = 1;
  while (length < promised && length < text.size() && (text[length] & 0xC0) == 0x80) {
    code = code << 6 | (text[length++] & 0x3F);
  }
  const bool whole = promised == 0 || (promised > 1 && length == promised);
  const Utf8Character character{whole ? code : U'\uFFFD', text.substr(0, length)};
  text.remove_prefix(length);
  return character;
}

}  // namespace wardrun
