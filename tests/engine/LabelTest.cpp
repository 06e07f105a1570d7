/*
 * Checks how a label breaks, shrinks and places its text, and whether the fonts have the glyphs
 * for it. The tests build a label from a text and a style, then read the font size and the lines
 * with their start points from its layout. Heights count upwards from the bottom of the box.
 */
#include "engine/Label.h"

#include <gmock/gmock.h>

#include "engine/Fonts.h"

namespace wardrun {
namespace {

// Ends each line with a bar, so an empty line still shows: "One||Two|" has three lines.
std::string linesOf(const Label& text) {
  std::string joined;
  for (const TextLine& line : text.layout().lines) joined += line.text + "|";
  return joined;
}

// Covers breaks that spaces alone don't decide: Chinese may break between characters, but a comma
// may not start a line, so 好 moves down with it. A cut-off UTF-8 sequence must come through
// unchanged.
TEST(Label, WrapsBetweenWordsAndShrinksIntoItsBox) {
  const struct {
    const char* text;
    Size box;
    const char* lines;
  } cases[] = {
      {"Level up", {400, 50}, "Level up|"},
      {"Level up", {110, 100}, "Level|up|"},
      {"Herausforderungen", {100, 200}, "Herausforderungen|"},
      {"One\n\nTwo", {400, 60}, "One||Two|"},
      {"Tu quittes ?", {140, 200}, "Tu|quittes ?|"},
      {"你确定要退出游戏", {250, 100}, "你确定要|退出游戏|"},
      {"你好，医生", {100, 200}, "你|好，|医生|"},
      {"게임을 종료하시겠습니까", {200, 200}, "게임을|종료하시겠습니까|"},
      {"cut \xE4\xB8", {400, 50}, "cut \xE4\xB8|"},
  };
  for (const auto& [text, box, lines] : cases) {
    const Label shown(text, {.size = 40, .box = box, .outline = {kBlack, 2}});
    EXPECT_EQ(linesOf(shown), lines);
    EXPECT_EQ(shown.size(), box);
    for (const TextLine& line : shown.layout().lines) {
      // The outline is 2 wide, so text must start at least that far in.
      EXPECT_GE(line.start.x, 2) << text;
      EXPECT_GT(line.start.y, 0) << text;
      EXPECT_LT(line.start.y + 0.9 * shown.layout().fontSize, box.height) << text;
    }
  }
}

TEST(Label, ShrinksNoFurtherThanItMust) {
  EXPECT_EQ(Label("Play", {.size = 40, .box = {400, 100}}).layout().fontSize, 40);
  // A single word can't wrap, so it shrinks, yet must still fill over 190 of the 200.
  EXPECT_GT(Label("Herausforderungen", {.size = 40, .box = {200, 100}}).layout().lines[0].width,
            190);
}

TEST(Label, FollowsItsTextWhereTheBoxLeavesItFree) {
  Label free("9", {.size = 40});
  const Size narrow = free.size();
  free.setText("99");
  EXPECT_NEAR(free.size().width, 2 * narrow.width, 1);

  // Height 10 is too low for even one line; the label keeps its width and grows to three lines at
  // full size.
  const Label grown("one two three",
                    {.size = 40, .box = {120, 10}, .overflow = Overflow::kGrowHeight});
  EXPECT_EQ(grown.size().width, 120);
  EXPECT_FLOAT_EQ(grown.size().height, 3 * narrow.height);
}

TEST(Label, AlignsInItsBox) {
  // Returns the line by value, so it outlives the temporary label.
  const auto line = [](Align align, VerticalAlign vertical) {
    return Label("Hi", {.size = 20, .box = {200, 100}, .align = align, .verticalAlign = vertical})
        .layout()
        .lines[0];
  };
  const TextLine topLeft = line(Align::kLeft, VerticalAlign::kTop);
  const TextLine bottomRight = line(Align::kRight, VerticalAlign::kBottom);
  EXPECT_EQ(topLeft.start.x, 0);
  EXPECT_GT(topLeft.start.y, 75);
  EXPECT_FLOAT_EQ(bottomRight.start.x + bottomRight.width, 200);
  EXPECT_LT(bottomRight.start.y, 10);
}

TEST(Fonts, TellWhetherATextCanBeDrawn) {
  for (const Font font : {Font::kRounded, Font::kComic, Font::kDisplay}) {
    // The line break needs no glyph, while one undrawable character below fails the whole text.
    EXPECT_TRUE(hasAllGlyphs("Größe ×2 ¿ç?\n医院，병원", font));
    EXPECT_FALSE(hasAllGlyphs("a 🩺", font));
  }
}

}  // namespace
}  // namespace wardrun
