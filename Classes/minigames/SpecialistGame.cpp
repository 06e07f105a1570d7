/*
 * Puts the title, the bar, the vocal timer and the opening into the constructor, so that a derived
 * game adds only its pictures and moves. The hint hangs on a stored flag under the card's hintKey,
 * which showHint() reads and markHintDone() sets. addHintHand() has to come before both.
 */
#include "minigames/SpecialistGame.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Store.h"
#include "frame/Translation.h"

namespace wardrun {
namespace {

// Inside the plate's rim, as the general games' titles.
constexpr LabelStyle kTitleStyle{
    .size = 30, .color = kMiniGameTitleColor, .box = {184, 36}, .outline = {kWhite, 2}};

}  // namespace

SpecialistGame::SpecialistGame(const MiniGameCard& card, std::string_view backdrop)
    : MiniGame(card, backdrop, {583, 483}) {
  Sprite* holder = backdrop_->add(sprite("TeethNameHolder.png").at(backdrop_->centre().x, 534));
  holder->add(label(MultiLanguage(card.title), kTitleStyle).at(114, 34));
  startBar();
  // The board takes 0.1 + 0.4 = 0.5 s to open. The call is made after construction, so it reaches
  // a derived game's override.
  scheduleOnce("Start_Vocal", card.hospital == kDentist ? 0.5 : 1, [this] { Start_Vocal(); });
  scaleIn();
}

void SpecialistGame::addHintHand(Vec2 anchor, int z) {
  hintHand_ = popupRoot_->add(make<HintHand>().anchored(anchor).z(z));
}

void SpecialistGame::Start_Vocal() {
  timeBar_->watchStars(1);
}

void SpecialistGame::close() {
  popupRoot_->run(sequence(backIn(scaleTo(0.3, 0)), call([this] { removeFromParent(); })));
}

bool SpecialistGame::isHintDone() const {
  return store().getBool(card_.hintKey);
}

void SpecialistGame::showHint(Vec2 position, ActionPtr gesture) {
  if (!isHintDone()) hintHand_->play(position, std::move(gesture));
}

void SpecialistGame::markHintDone() {
  hintHand_->dismiss();
  store().setBool(card_.hintKey, true);
}

}  // namespace wardrun
