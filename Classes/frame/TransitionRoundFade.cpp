#include "frame/TransitionRoundFade.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace wardrun {
namespace {

// At this scale the picture's hole is wider than the window.
constexpr float kWideOpen = 17;

}  // namespace

void TransitionRoundFade::begin(Scene& outgoing, Scene& incoming) {
  incoming.setVisible(false);
  const auto swapScenes = [&outgoing, &incoming] {
    outgoing.setVisible(false);
    incoming.setVisible(true);
  };
  constexpr int kAboveEverything = 1000000;
  Sprite* iris =
      add(sprite("RoundFade.png").at(kWindowCentre).scaled(kWideOpen).globalZ(kAboveEverything));
  iris->run(sequence(scaleTo(seconds_ / 2, 1), call(swapScenes), scaleTo(seconds_ / 2, kWideOpen),
                     call([this] { removeFromParent(); })));
}

}  // namespace wardrun
