// Two loading layers. The game loads fast enough that nothing shows them at present.
#pragma once

#include "frame/Screen.h"

namespace wardrun {

// A single picture, which stays until its owner removes it.
class CommonLoading : public Screen {
 public:
  CommonLoading();
};

// The title over a bar that fills by itself, after which the screen removes itself.
class LoadingScreen : public Screen {
 public:
  LoadingScreen();

 private:
  void addBar();
  void addCaption();
};

}  // namespace wardrun
