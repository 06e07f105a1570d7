/*
 * Lays out a leg with five bandage shadows and a column of four thumbs, then turns a tap on a
 * thumb into one covered spot. The thumb decides the picture and filledCount_ decides the spot, so
 * the spots fill in the order of kSpots whichever thumb is tapped.
 */
#include "minigames/surgery/LH_PP_KneeSurgery.h"

#include "frame/CustomActions.h"

namespace wardrun {
namespace {

constexpr Vec2 kSpots[] = {{493, 251}, {562, 333}, {577, 273}, {654, 333}, {650, 269}};
constexpr Vec2 kThumbs[] = {{362, 368}, {362, 290}, {362, 212}, {362, 134}};

}  // namespace

LH_PP_KneeSurgery::LH_PP_KneeSurgery(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("LH_PP_KneeSurgeryLeg.png").at(639, 229));
  popupRoot_->add(sprite("LH_PP_KneeSurgey_Plate.png").at(711, 131));
  for (Vec2 spot : kSpots) {
    bandageSpots_.push_back(popupRoot_->add(sprite("LH_PP_BA_USE_Shadow.png").at(spot).z(2)));
  }
  for (int i = 0; i < std::ssize(kThumbs); ++i) {
    popupRoot_->add(sprite("LH_PP_KneeSurgey_PanelBox.png").at(kThumbs[i]));
    bandageThumbs_.push_back(
        popupRoot_->add(sprite(nthPicture("LH_PP_Thumb_", i)).at(kThumbs[i]).tagged(i)));
  }
  addHintHand(kFingertip);
  showHint(kThumbs[0]);
}

bool LH_PP_KneeSurgery::onTouchesBegan(Vec2 point) {
  const int kind = firstIdleHit(bandageThumbs_, point);
  if (kind == kNoHit || isSolved()) return true;
  TapEffect(bandageThumbs_[kind]);
  // The count is used as the index before it grows: with two spots covered, a tap on thumb 3 sets
  // picture 3 on spot 2 and leaves the count at 3.
  bandageSpots_[filledCount_++]->setPicture(nthPicture("LH_PP_BA_USE_", kind));
  markHintDone();
  if (filledCount_ == bandageSpots_.size()) finish(1.5);
  return true;
}

}  // namespace wardrun
