/*
 * Opens the board for the general games, then starts the bar and the hint.
 */
#include "minigames/general/GeneralGame.h"

#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Store.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

// Inside the plate's rim, which the longest titles touched at the plate's full width and height.
constexpr LabelStyle kTitleStyle{.size = 30, .color = kMiniGameTitleColor, .box = {184, 42}};

}  // namespace

GeneralGame::GeneralGame(const MiniGameCard& card)
    : MiniGame(card, "GH_BP_PopupBG.png", {568, 483}),
      hintHand_(add(make<HintHand>().anchored(0.1, 1).z(100))) {
  backdrop_->add(label(MultiLanguage(card.title), kTitleStyle).at(310, 535));
  timeBar_->watchStars(0);
  // StartingHint is pure virtual here and uses sprites that the derived constructors make, so it
  // has to wait for this callback.
  scaleIn([this] { StartView(); });
}

void GeneralGame::StartView() {
  startBar();
  store().setBool(card_.hintKey, true);
  if (!hintHand_->wasDismissed()) StartingHint();
}

void GeneralGame::burst(Sprite* target, Color color, float scale, int z) {
  // A moving target would otherwise go on wandering unseen. It is hidden, not removed, so that
  // indices into the caller's list stay valid.
  target->stopAllActions();
  target->setVisible(false);
  popupRoot_->add(particles("GH_GermRemoveParticle.plist")
                      .at(target->position())
                      .scaled(scale)
                      .tinted(color)
                      .z(z));
}

}  // namespace wardrun
