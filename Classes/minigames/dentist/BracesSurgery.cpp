/*
 * Lays out four quarters of a mouth from one table and gives the panel pieces to PiecesGame, which
 * flies a tapped piece to its brace's place. The landing then swaps that quarter's pictures.
 * Pieces and quarters are added in the same loop, so the index of a landing also finds its
 * quarter.
 */
#include "minigames/dentist/BracesSurgery.h"

#include "engine/Actions.h"
#include "frame/Sounds.h"

namespace wardrun {
namespace {

struct Places {
  Vec2 panelItem, plainTeeth, bracedTeeth, brace;
};

// The row number is part of the picture names: row 2 uses TeethPart_Braces_2.png,
// TeethPart_B_2.png and TeethPart_A_2.png. Moving a row would put those pictures in another
// quarter's places.
constexpr Places kPlaces[] = {
    {{346, 344}, {568, 148}, {565, 150}, {571, 147}},
    {{346, 271}, {658, 150}, {659, 150}, {652, 145}},
    {{346, 198}, {565, 323}, {566, 320}, {569, 322}},
    {{346, 125}, {655, 321}, {654, 320}, {652, 325}},
};

}  // namespace

BracesSurgery::BracesSurgery(const MiniGameCard& card) : PiecesGame(card, "BracesBG.png") {
  timeBar_->setStarSound(StarRemoveInPopup);
  popupRoot_->add(sprite("Braces_Panel.png").at(345, 236));
  popupRoot_->add(sprite("teethShadow.png").at(608, 233));
  popupRoot_->add(sprite("Braces_Teeth.png").at(608, 235));
  for (int i = 0; i < std::ssize(kPlaces); ++i) {
    const Places& at = kPlaces[i];
    const std::string brace = "TeethPart_Braces_" + std::to_string(i);
    // Above the teeth, which it would otherwise fly in behind.
    addPiece(sprite("Braces_PanelItem.png").at(at.panelItem).tagged(i).z(1), at.brace);
    quarters_.push_back({
        .plainTeeth = popupRoot_->add(sprite(nthPicture("TeethPart_B_", i)).at(at.plainTeeth)),
        .bracedTeeth =
            popupRoot_->add(sprite(nthPicture("TeethPart_A_", i)).at(at.bracedTeeth).hidden()),
        .brace = popupRoot_->add(sprite(brace + ".png").at(at.brace).hidden()),
        .braceShadow = popupRoot_->add(sprite(brace + "_Shadow.png").at(at.brace)),
    });
  }
  // Over the pieces too.
  addHintHand({0.5, 0.5}, 1);
  // Points a little off the middle of the first piece, at {346 + 20, 344 - 40} = {366, 304}.
  showHint(kPlaces[0].panelItem + Vec2{20, -40});
}

void BracesSurgery::onPieceLanded(int index) {
  audio().playEffect("Braces put.mp3");
  const Quarter& quarter = quarters_[index];
  quarter.braceShadow->setVisible(false);
  quarter.brace->setVisible(true);
  quarter.plainTeeth->setVisible(false);
  quarter.bracedTeeth->setVisible(true);
  markHintDone();
}

void BracesSurgery::onAllLanded() {
  // The braces go at 0.5 s, together with the burst from finish(), and a second before its report.
  run(after(0.5, [this] { CallDone(); }));
  finish(1.5);
}

// The braces have done their work and come off.
void BracesSurgery::CallDone() {
  for (const Quarter& quarter : quarters_) quarter.brace->setVisible(false);
}

}  // namespace wardrun
