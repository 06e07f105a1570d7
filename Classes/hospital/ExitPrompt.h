// The pause popup's question whether to leave the level. It starts closed.
#pragma once

#include "engine/Sprite.h"

namespace wardrun {

class ExitPrompt : public Layer {
 public:
  explicit ExitPrompt(Callback onYes);

  void open();
  // Opening and closing count too.
  bool isOpen() const;
  void tap(Vec2 point);

 private:
  Sprite* addButton(std::string_view text, Vec2 position);
  void close();

  Callback onYes_;
  Sprite* shade_;
  Layer* root_;
  Sprite* yesButton_;
  Sprite* noButton_;
};

}  // namespace wardrun
