/*
 * Puts six pimples on the close-up portrait and leaves their removal to RemoverGame. Portrait and
 * pimples both depend on SelectedCharacter, so a row here has to fit the face in the same row of
 * the portraits.
 */
#include "minigames/general/GH_PP_PimpleRemove.h"

#include "minigames/general/CloseUp.h"

namespace wardrun {
namespace {

// The first point of a row is also where the hint's drag ends.
constexpr Vec2 kPimples[kCloseUpTypes][6] = {
    {{538, 316}, {599, 315}, {626, 236}, {619, 188}, {549, 173}, {516, 218}},
    {{538, 316}, {599, 315}, {626, 236}, {619, 188}, {549, 173}, {516, 218}},
    {{505, 222}, {535, 219}, {531, 177}, {600, 222}, {621, 207}, {603, 178}},
    {{543, 295}, {610, 292}, {531, 203}, {550, 158}, {625, 206}, {625, 165}},
    {{571, 271}, {507, 197}, {527, 158}, {621, 189}, {653, 199}, {625, 153}},
    {{538, 309}, {612, 301}, {501, 184}, {526, 164}, {634, 201}, {621, 159}},
};

}  // namespace

GH_PP_PimpleRemove::GH_PP_PimpleRemove(const MiniGameCard& card)
    : RemoverGame(card, {.removerHome = {345, 100},
                         .hintEnd = forPatient(kPimples)[0],
                         .targetBox = {-5, -5, 15, 15},
                         .tipBox = {-5, -5, 20, 20},
                         .burstScale = 0.7,
                         .burstZ = 20,
                         .reminds = false}) {
  popupRoot_->add(createCharacter());
  for (Vec2 position : forPatient(kPimples)) {
    // The portrait is one layer with z 1, so z 5 puts a pimple over all of it, even the hair,
    // whose z of 11 counts only inside that layer.
    addTarget(sprite("GH_PR_Pimple.png").at(position).z(5), kRed);
  }
}

}  // namespace wardrun
