#include "engine/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Fonts.h"
#include "engine/Texture.h"
#include "engine/Utf8.h"

namespace wardrun {
namespace {

// As shares of the font size, and the same for every font so that scripts mix on one line.
// The baseline leaves capitals and digits in the middle of their line.
constexpr float kLineHeight = 1.15F;
constexpr float kBaselineDepth = 0.92F;

constexpr float kSizeStep = 1.0F / kPixelsPerUnit;
constexpr float kBalancingStep = 0.25F;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

constexpr std::u32string_view kNeverOpensLine = U"!?:;,.)%…、。，！？：；）」』》ー～";
constexpr std::u32string_view kNeverEndsLine = U"(（「『《¡¿";

// Chinese and Japanese have no blanks. Korean has, and breaks like Latin text.
bool isIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after, bool blankBetween) {
  if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
  if (kNeverOpensLine.find(after) != kNeverOpensLine.npos) return false;
  return blankBetween || isIdeographic(before) || isIdeographic(after);
}

// What stays on one line. Widths are at a font size of 1.
struct Word {
  std::string blanks;  // before it; they go when the line wraps there
  std::string text;
  bool opensLine = false;
  float blanksWidth = 0;
  float width = 0;
};

std::vector<Word> wordsOf(std::string_view text, Font font) {
  std::vector<Word> words{{.opensLine = true}};
  std::string blanks;
  char32_t previous = 0;
  while (!text.empty()) {
    const auto [code, bytes] = takeCharacter(text);
    if (code == ' ') {
      blanks += bytes;
      continue;
    }
    if (code == '\n') {
      words.push_back({.opensLine = true});
    } else if (!words.back().text.empty() && mayBreakBetween(previous, code, !blanks.empty())) {
      words.push_back({blanks, std::string(bytes)});
    } else {
      words.back().text.append(blanks).append(bytes);
    }
    blanks.clear();
    previous = code;
  }
  for (Word& word : words) {
    word.blanksWidth = textWidth(word.blanks, font);
    word.width = textWidth(word.text, font);
  }
  return words;
}

std::vector<TextLine> wrap(const std::vector<Word>& words, float fontSize, float room) {
  std::vector<TextLine> lines;
  for (const Word& word : words) {
    const float added = (word.blanksWidth + word.width) * fontSize;
    if (word.opensLine || lines.back().width + added > room) {
      lines.push_back({.text = word.text, .width = word.width * fontSize});
    } else {
      lines.back().text.append(word.blanks).append(word.text);
      lines.back().width += added;
    }
  }
  return lines;
}

Size extentOf(const std::vector<TextLine>& lines, float fontSize) {
  return {std::ranges::max_element(lines, {}, &TextLine::width)->width,
          static_cast<float>(lines.size()) * kLineHeight * fontSize};
}

float largestFittingSize(const std::vector<Word>& words, float wanted, Size room) {
  float size = std::max(std::floor(wanted / kSizeStep), 1.0F) * kSizeStep;
  while (size > kSizeStep) {
    const Size extent = extentOf(wrap(words, size, room.width), size);
    if (extent.width <= room.width && extent.height <= room.height) break;
    size -= kSizeStep;
  }
  return size;
}

// As few lines as will do, and as even as they can be, so that no word is left alone on the last.
std::vector<TextLine> wrapEvenly(const std::vector<Word>& words, float fontSize, float room) {
  std::vector<TextLine> lines = wrap(words, fontSize, room);
  for (room = extentOf(lines, fontSize).width; room > 0 && lines.size() > 1;) {
    room -= kBalancingStep * fontSize;
    std::vector<TextLine> narrower = wrap(words, fontSize, room);
    if (narrower.size() > lines.size()) break;
    lines = std::move(narrower);
  }
  return lines;
}

// The share of the spare room that goes before the text, for either kind of alignment.
float shareBefore(auto alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOutText(std::string_view text, const LabelStyle& style) {
  if (text.empty()) return {.size = style.box};

  const float outline = style.outline.width;
  const bool fixedWidth = style.box.width > 0;
  const bool fixedHeight = style.box.height > 0 && style.overflow == Overflow::kShrink;
  const Size room{fixedWidth ? style.box.width - 2 * outline : kUnlimited,
                  fixedHeight ? style.box.height : kUnlimited};

  const std::vector<Word> words = wordsOf(text, style.font);
  TextLayout layout;
  layout.fontSize = largestFittingSize(words, style.size, room);
  layout.lines = wrapEvenly(words, layout.fontSize, room.width);
  const Size extent = extentOf(layout.lines, layout.fontSize);
  layout.size = {fixedWidth ? style.box.width : extent.width + 2 * outline,
                 fixedHeight ? style.box.height : extent.height};

  float top =
      layout.size.height - (layout.size.height - extent.height) * shareBefore(style.verticalAlign);
  for (TextLine& line : layout.lines) {
    const float spare = layout.size.width - 2 * outline - line.width;
    line.start = {outline + spare * shareBefore(style.align),
                  top - kBaselineDepth * layout.fontSize};
    top -= kLineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace wardrun
