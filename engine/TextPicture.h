// Turns laid-out text into a picture, with its outline, shadow and underline.
#pragma once

#include <memory>

#include "engine/TextLayout.h"

namespace wardrun {

class Texture;

struct TextPicture {
  std::shared_ptr<Texture> texture;
  // Of its lower left corner in the label. It reaches as far as the ink, whatever the label's box.
  Vec2 position;
};

// Cheap: the pixels are made when the texture is first drawn.
TextPicture textPicture(const TextLayout& layout, const LabelStyle& style);

}  // namespace wardrun
