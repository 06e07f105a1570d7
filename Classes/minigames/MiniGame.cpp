/*
 * Builds the board under one root that starts at scale 0, runs the clock and reports the result.
 * Two paths lead to ViewDone(): the bar running empty, and finish() once a derived game is solved.
 * Whichever comes first tells the nearest host and calls the derived close(). setStation() has to
 * be called before that, or the report carries the default index 0.
 */
#include "minigames/MiniGame.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Texture.h"
#include "minigames/MiniGameHost.h"

namespace wardrun {
namespace {

constexpr double kPlaySeconds = 15;

// Hidden sprites are passed over but still counted, so the index also fits any list that runs
// parallel to this one.
int firstWhere(const Sprites& sprites, auto isWanted) {
  const auto found = std::ranges::find_if(
      sprites, [&](const Sprite* sprite) { return sprite->isVisible() && isWanted(sprite); });
  return found == sprites.end() ? kNoHit : static_cast<int>(found - sprites.begin());
}

}  // namespace

MiniGame::MiniGame(const MiniGameCard& card, std::string_view backdrop, Vec2 barPosition)
    : Screen("wardrun : " + std::string(card.className), Touches::kSwallowed),
      card_(card),
      popupRoot_(add(layer().scaled(0))) {
  appearWhole();
  // Every mini-game and most popups open over it, at once.
  keepInRenderer(kShadePicture);
  popupRoot_->add(sprite(kShadePicture).at(kWindowCentre));
  backdrop_ = popupRoot_->add(sprite(backdrop).at(kWindowCentre));
  timeBar_ = popupRoot_->add(make<TimeBar>().at(barPosition));
}

void MiniGame::setStation(int kind, int index) {
  stationKind_ = kind;
  chairIndex_ = index;
}

void MiniGame::scaleIn(Callback then) {
  popupRoot_->run(sequence(delay(0.1), backOut(scaleTo(0.4, 1)), call(std::move(then))));
}

void MiniGame::startBar() {
  timeBar_->start(kPlaySeconds, [this] { ViewDone(); });
}

void MiniGame::playAlone(std::string_view effect) {
  audio().stopEffect(lastEffect_);
  lastEffect_ = audio().playEffect(effect);
}

void MiniGame::finish(double reportAfter) {
  solved_ = true;
  run(after(0.5, [this] {
    add(particles("PopupActivityDoneParticle.plist").at(kWindowCentre).z(100));
    audio().playEffect("activity complete particle.mp3");
  }));
  // Counted from the call and not from the burst: with the default of 1, the burst starts at 0.5 s
  // and the report follows half a second later.
  run(after(reportAfter, [this] { ViewDone(); }));
}

// The bar may run out while a solved game celebrates, so this can be reached twice.
void MiniGame::ViewDone() {
  if (std::exchange(reported_, true)) return;
  if (card_.hospital == kGeneral) logDebug("View DOne");
  timeBar_->stop();
  // A card with a reportedKind of 3 reports 3 even if setStation() was given 5; a card with 0
  // reports the 5.
  const int kind = card_.reportedKind != 0 ? card_.reportedKind : stationKind_;
  // Comes before close(), because the search for a host needs the game still attached to its
  // parents.
  if (auto* host = ancestor<MiniGameHost>()) host->ActivityDoneCallBack(kind, chairIndex_);
  close();
}

int firstHit(const Sprites& sprites, Vec2 point) {
  return firstWhere(sprites, [point](const Sprite* sprite) { return sprite->isHit(point); });
}

int firstIdleHit(const Sprites& sprites, Vec2 point) {
  return firstWhere(sprites, [point](const Sprite* sprite) { return hitsIdle(sprite, point); });
}

bool anyVisible(const Sprites& sprites) {
  return std::ranges::any_of(sprites, &Sprite::isVisible);
}

std::string nthPicture(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number) + ".png";
}

}  // namespace wardrun
