#include "frame/TransitionRoundFade.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace wardrun {
namespace {

constexpr char kIris[] = "RoundFade.png";
// At this scale the picture's hole is wider than the window.
constexpr float kWideOpen = 17;

}  // namespace

void TransitionRoundFade::keepReady() {
  // Each change of scene shows it, so it is kept rather than decoded anew for each.
  keepInRendererFromTheStart(kIris);
}

void TransitionRoundFade::begin(Scene& outgoing, Scene& incoming) {
  incoming.setVisible(false);
  const auto swapScenes = [&outgoing, &incoming] {
    outgoing.setVisible(false);
    incoming.setVisible(true);
  };
  constexpr int kAboveEverything = 1000000;
  keepReady();
  Sprite* iris = add(sprite(kIris).at(kWindowCentre).scaled(kWideOpen).globalZ(kAboveEverything));
  iris->run(sequence(scaleTo(seconds_ / 2, 1), call(swapScenes), scaleTo(seconds_ / 2, kWideOpen),
                     call([this] { removeFromParent(); })));
}

}  // namespace wardrun
