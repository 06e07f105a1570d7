/*
 * Ties five pieces to five gaps by one index: entry i of kParts, the pictures numbered i and
 * whiteParts_[i] belong together, so all must keep the same order. The base class moves the pieces
 * and calls back here as each one lands and once all have.
 */
#include "minigames/dentist/TeethPuzzlePopup.h"

#include "engine/Actions.h"

namespace wardrun {
namespace {

struct Part {
  Vec2 onPanel;
  Vec2 gap;
  int gapZ = 0;
};

constexpr Part kParts[] = {
    {{358, 222}, {716, 161}, 1}, {{435, 138}, {724, 271}}, {{364, 363}, {671, 356}},
    {{435, 292}, {636, 290}},    {{345, 116}, {634, 172}},
};

}  // namespace

TeethPuzzlePopup::TeethPuzzlePopup(const MiniGameCard& card) : PiecesGame(card) {
  popupRoot_->add(sprite("TeethPopupPanel.png").at(398, 248));
  for (int i = 0; i < std::ssize(kParts); ++i) {
    const Part& part = kParts[i];
    addPiece(sprite(nthPicture("PanelPart_", i)).at(part.onPanel).tagged(i).z(2), part.gap);
    popupRoot_->add(sprite(nthPicture("BrokenPart_", i)).at(part.gap).tagged(i).z(part.gapZ));
    // Scaled to nothing until onPieceLanded pops it up.
    whiteParts_.push_back(
        popupRoot_->add(sprite(nthPicture("WhitePart_", i)).at(part.gap).scaled(0).z(part.gapZ)));
  }
  fullTooth_ = popupRoot_->add(sprite("DH_FullTeeth.png").at(671, 249).hidden().z(2));
  addHintHand({0.5, 0.5}, 10);
  showHint(kParts[0].onPanel + Vec2{35, -25});
}

void TeethPuzzlePopup::onPieceLanded(int index) {
  audio().playEffect("teeth part put.mp3");
  whiteParts_[index]->run(sequence(scaleTo(0.1, 2), scaleTo(0.1, 0.9), scaleTo(0.1, 1)));
}

void TeethPuzzlePopup::onAllLanded() {
  // A white part's pop lasts 3 x 0.1 = 0.3 s, so this wait is longer than the last one needs.
  run(after(0.4, [this] {
    fullTooth_->setVisible(true);
    timeBar_->stop();
    finish(1.5);
  }));
}

}  // namespace wardrun
