/*
 * Shows a locked hospital's offer on a board over a fading backdrop. Each opening builds the
 * board's contents anew and then animates them in; closing animates both out and hands on to a
 * callback. The two buttons of the latest filling are kept for the hospital selection, which tests
 * taps against them.
 */
#include "menus/EarlyUnlock.h"

#include "engine/Label.h"
#include "frame/Popup.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/HospitalCard.h"

namespace wardrun {
namespace {

constexpr double kWait = 0.1;

Build<Label> outlined(std::string text, float size, Size box = {}) {
  return label(std::move(text), {.size = size, .box = box, .outline = {kBlack, 2}});
}

}  // namespace

EarlyUnlock::EarlyUnlock()
    : backdrop_(add(sprite("Complete_PopupBg2.png").at(kWindowCentre).opacity(0))),
      board_(add(layer().scaled(0))) {}

// Emptying the board drops the previous offer's buttons, so both button pointers are set again
// here, and one fetched before an opening must not be used after it.
void EarlyUnlock::fill(const HospitalOffer& offer) {
  board_->removeAllChildren();
  board_->add(sprite("HS_TextHolder.png").at(633, 318));
  closeButton_ = board_->add(sprite("EU_CloseBTN.png").at(965, 516));
  board_->add(sprite(offer.picture(true)).at(238, 324));
  board_->add(outlined(MultiLanguage(offer.name), 40, {300, 60}).at(667, 487));
  priceBox_ = board_->add(diamondPriceBox(offer.diamondPrice).at(677, 149));
  board_->add(outlined(MultiLanguage(offer.description), 30, {515, 200}).at(671, 366));
  board_->add(outlined(MultiLanguage("To Unlock You Need"), 20).at(675, 248));
  board_->add(sprite("HS_Star.png").at(611, 210));
  // What is still missing: with 30 stars and 45 needed it shows 15.
  board_->add(outlined(std::to_string(offer.starsNeeded - starTotal()), 35).at(685, 209));
}

void EarlyUnlock::open(const HospitalOffer& offer) {
  fill(offer);
  backdrop_->run(sequence(delay(kWait), fadeIn(0.5)));
  board_->run(sequence(delay(kWait), call(PopupOpenSFX), growIn()));
}

void EarlyUnlock::close(Callback then) {
  // Stopping first cancels an opening or an earlier closing, along with that closing's callback.
  backdrop_->stopAllActions();
  backdrop_->run(sequence(delay(kWait), fadeTo(0.4, 0)));
  board_->stopAllActions();
  board_->run(sequence(delay(kWait), call(PopupCloseSFX), shrinkOut(),
                       then ? call(std::move(then)) : delay(0)));
}

}  // namespace wardrun
