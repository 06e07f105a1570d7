// Measures and paints one line of UTF-8 text. A glyph that a font lacks comes from the fallback
// font. Fonts are opened when first needed; a bad one is reported and has no glyphs.
#pragma once

#include <string_view>

#include "engine/LabelStyle.h"

namespace wardrun {

class Coverage;

// Whether every character can be drawn, line breaks aside.
bool hasAllGlyphs(std::string_view text, Font font = Font::kRounded);

// The width at a font size of 1. It is remembered, so asking again is cheap.
float textWidth(std::string_view text, Font font);

// `start` is the left end of the baseline, in pixels from the target's top left corner.
void paintText(Coverage& target, std::string_view text, Font font, int pixelSize, Vec2 start);

}  // namespace wardrun
