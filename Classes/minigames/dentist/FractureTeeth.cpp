/*
 * Plays in two steps that are told apart by which tooth is visible and idle, with no separate
 * phase to keep. A tap flies the broken tooth away, and only then is the new one shown. Dragging
 * that one until its box meets the gap takes it out of the player's hand and lands it.
 */
#include "minigames/dentist/FractureTeeth.h"

#include "frame/CustomActions.h"

namespace wardrun {
namespace {

constexpr Vec2 kGap{664, 194};
constexpr Vec2 kNewToothHome{361, 379};
constexpr double kFlightSeconds = 0.2;
// Shared by the dragged tooth and the fixed one, so the change from one to the other in the gap
// does not show.
constexpr char kToothPicture[] = "DH_FractureFullTeeth.png";

}  // namespace

FractureTeeth::FractureTeeth(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("DH_Fracturemouth.png").at(568, 248));
  brokenTooth_ = popupRoot_->add(sprite("DH_FractureBrokenTeeth.png").at(kGap));
  fullTooth_ = popupRoot_->add(sprite(kToothPicture).at(kGap).hidden());
  popupRoot_->add(sprite("DH_FractureLowerTeeth.png").at(472, 151));
  popupRoot_->add(sprite("DH_FractureUpperTeeth.png").at(687, 376));
  popupRoot_->add(sprite("DH_FractureLips.png").at(566, 248.5));
  newTooth_ = popupRoot_->add(
      make<DraggedTool>(kToothPicture, kNewToothHome, kFlightSeconds).opacity(0).hidden());
  addHintHand(kFingertip);
  showHint(kGap, pressGesture(2, 0));
}

bool FractureTeeth::onTouchesBegan(Vec2 point) {
  // While it flies off the broken tooth is not idle, so a second tap does not pull it again.
  if (brokenTooth_->isVisible() && hitsIdle(brokenTooth_, point)) {
    pullBrokenTooth();
  } else if (newTooth_->grab(point)) {
    hintHand_->dismiss();
  }
  return true;
}

void FractureTeeth::onTouchesMoved(Vec2 point) {
  // Also ends the drag after drop(): later moves of the same touch cannot start a second landing.
  if (!newTooth_->isHeld()) return;
  newTooth_->setPosition(toLocal(point));
  // The full tooth is still hidden here; its box serves as the target.
  if (!newTooth_->boundingBox().intersects(fullTooth_->boundingBox())) return;
  newTooth_->drop();
  newTooth_->run(sequence(moveTo(kFlightSeconds, kGap), hide(), SoundAction("teeth put.mp3"),
                          call([this] { placeNewTooth(); })));
}

void FractureTeeth::onTouchesEnded(Vec2 /*point*/) {
  // Waits as long as the flight home takes. After a landing release() gives false, and no hint
  // follows.
  if (newTooth_->release()) newTooth_->run(after(kFlightSeconds, [this] { demonstrateDrag(); }));
}

void FractureTeeth::pullBrokenTooth() {
  hintHand_->dismiss();
  brokenTooth_->setZ(10);
  const auto offerNewTooth = [this] {
    newTooth_->run(sequence(show(), fadeIn(0.3)));
    demonstrateDrag();
  };
  brokenTooth_->run(sequence(together(moveTo(0.3, {790, 381}), fadeOut(0.3),
                                      SoundAction("fracture teeth remove.mp3", 0.9)),
                             hide(), call(offerNewTooth)));
}

void FractureTeeth::demonstrateDrag() {
  // The closing place() brings the hand back, so that the next round starts from the new tooth's
  // home.
  showHint(kNewToothHome, sequence(moveTo(1.2, kGap), place(kNewToothHome)));
}

void FractureTeeth::placeNewTooth() {
  markHintDone();
  fullTooth_->setVisible(true);
  finish(1.5);
}

}  // namespace wardrun
