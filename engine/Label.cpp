/*
 * Turns text into a picture in two cached steps: a layout, then the rasterised text. Asking for
 * the size fills the first and may begin the second, and `draw` makes what is still lacking. New
 * text drops both, but a new colour only the picture, as it changes no measure.
 */
#include "engine/Label.h"

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace wardrun {

Label::Label(std::string text, const LabelStyle& style) : text_(std::move(text)), style_(style) {
  setAnchor({0.5, 0.5});
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layout_.reset();
  picture_.reset();
}

void Label::setTextColor(Color color) {
  if (color == style_.color) return;
  style_.color = color;
  picture_.reset();
  // Without a layout there is nothing to rasterise yet; `layout` calls this itself once it has
  // one.
  if (layout_) prepareAhead();
}

Size Label::size() const {
  return layout().size;
}

const TextLayout& Label::layout() const {
  if (!layout_) {
    layout_ = layOutText(text_, style_);
    prepareAhead();
  }
  return *layout_;
}

void Label::prepareAhead() const {
  if (!preparesAhead()) return;
  picture_ = textPicture(*layout_, style_);
  prepare(picture_->texture);
}

void Label::draw(Canvas& canvas, const Transform& toScreen) {
  // Laying out text takes the main thread, so hidden labels wait for a frame with time to spare.
  if (!picture_ && canvas.prepares() && !canvas.hasTimeToPrepare()) return;
  if (!picture_) picture_ = textPicture(layout(), style_);
  // The picture's offset is in the label's own coordinates, so it is applied before `toScreen`.
  const Transform toLabel{.tx = picture_->position.x, .ty = picture_->position.y};
  canvas.drawPicture(*picture_->texture, toScreen * toLabel, color());
}

}  // namespace wardrun
