// Breaks a label's text into lines and finds the font size at which they fit its box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/LabelStyle.h"

namespace wardrun {

struct TextLine {
  std::string text;
  Vec2 start;  // the left end of the baseline, from the label's lower left corner
  float width = 0;
};

struct TextLayout {
  Size size;  // the label's
  float fontSize = 0;
  std::vector<TextLine> lines;
};

// Lines break at line feeds, at blanks and between Chinese characters, and never inside a word.
TextLayout layOutText(std::string_view text, const LabelStyle& style);

}  // namespace wardrun
