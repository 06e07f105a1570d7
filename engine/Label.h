// A node that shows UTF-8 text, anchored at its centre. It is as large as its box, or else as its
// text. The text is measured when first needed, and then, while a window shows labels, rasterised
// on another thread; without one, it is rasterised only when drawn after a change.
#pragma once

#include <optional>
#include <string>

#include "engine/LabelStyle.h"
#include "engine/Node.h"
#include "engine/TextPicture.h"

namespace wardrun {

class Label : public Node {
 public:
  Label(std::string text, const LabelStyle& style);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const LabelStyle& style() const { return style_; }
  // Unlike a tint, it leaves the outline and the shadow as they are.
  void setTextColor(Color color);

  Size size() const override;
  // The lines as they are shown, and the font size that they have shrunk to.
  const TextLayout& layout() const;

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) override;

 private:
  // Rasterises the laid-out text on another thread while a window shows labels.
  void prepareAhead() const;

  std::string text_;
  LabelStyle style_;
  mutable std::optional<TextLayout> layout_;
  mutable std::optional<TextPicture> picture_;
};

inline Build<Label> label(std::string text, const LabelStyle& style) {
  return make<Label>(std::move(text), style);
}

}  // namespace wardrun
