// The popup of eight flags. A choice is stored, and the screen beneath is built anew in it.
#pragma once

#include <array>

#include "frame/Popup.h"
#include "frame/Translation.h"

namespace wardrun {

class LanguageSelection : public Popup {
 public:
  LanguageSelection();

 private:
  void Create_PlayArea();
  Sprite* addFlag(int language);
  void Start_Vocal();
  bool onTouchesBegan(Vec2 point) override;
  void choose(int language);

  Sprite* closeButton_;
  Sprite* highlight_ = nullptr;
  std::array<Sprite*, kLanguageCount> flags_{};
  bool opened_ = false;
};

}  // namespace wardrun
