// The first scene: one picture for one second, then the title.
#pragma once

#include "engine/Node.h"

namespace wardrun {

class SplashScreen : public Layer {
 public:
  static constexpr char kPicture[] = "Splash.png";

  SplashScreen();

 private:
  static void RunMyScene();
};

}  // namespace wardrun
