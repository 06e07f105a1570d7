// How a label's text looks and how it fits its box. Lengths are in design units.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace wardrun {

enum class Font {
  kRounded,  // "ARLRDBD.TTF", and the system font "Arial Rounded MT Bold"
  kComic,    // "comicbd_0.ttf"
  kDisplay,  // "upcjb.ttf"
};

// Text wraps at its box's width, and shrinks rather than break a word that is too long for it.
enum class Overflow {
  kShrink,      // it also shrinks until its lines fit the box's height
  kGrowHeight,  // the label is as high as its lines
};

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kCentre, kBottom };

struct Outline {
  Color color = kBlack;
  float width = 0;
};

// There is none without an offset.
struct Shadow {
  Color color = kBlack;
  Vec2 offset;
};

struct LabelStyle {
  Font font = Font::kRounded;
  float size = 24;
  Color color = kWhite;
  Size box;  // a side of 0 follows the text
  Overflow overflow = Overflow::kShrink;
  Align align = Align::kCentre;
  VerticalAlign verticalAlign = VerticalAlign::kCentre;
  Outline outline;
  Shadow shadow;
  bool underline = false;
};

}  // namespace wardrun
