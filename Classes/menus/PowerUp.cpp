/*
 * Deals the cards, lets the player stock up on one or pick one, and passes the pick on through
 * `setPowerUpGoingToUse`. A tap on a card goes to `tapCard`, which refuses, selects or takes
 * payment, depending on the card's state. `start` and `close` hand control back to the level map,
 * found among the popup's ancestors, so the popup must hang below a `LevelScreen` when they run.
 * `WhichLevel` must be set before the popup is made.
 */
#include "menus/PowerUp.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Random.h"
#include "frame/CustomActions.h"
#include "frame/RewardedVideo.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "menus/InsufficientGems.h"
#include "menus/LevelScreen.h"
#include "menus/PowerUpCard.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

// clang-format off
constexpr int kFirstCardOfLevel[kLevelCount] = {
    7, 3, 2, 5, 4, 6, 1, 4, 3, 2,
    6, 1, 7, 5, 2, 4, 3, 5, 6, 7,
    1, 5, 1, 4, 3, 6, 2, 7, 3, 4,
};
// clang-format on

constexpr Vec2 kMiddlePlace = kWindowCentre + Vec2{0, 15};
constexpr float kRestingScale = 0.9f;
constexpr double kEntryWait = 0.5;
constexpr double kExitWait = 0.4;
constexpr char kVideoFlag[] = "Item1";
constexpr Color kLeafGreen{0, 110, 40};

// Slot 1 is the middle; slots 0 and 2 lie 250 to its left and right.
Vec2 cardPlace(int slot) {
  return kMiddlePlace + Vec2{250 * (slot - 1), 0};
}

// Draws from 1 to `kPowerUpCount` until an id is not in `taken`. It ends only if `taken` leaves an
// id free, which holds for the one or two cards dealt before.
int getRandomPower(const std::vector<int>& taken) {
  for (;;) {
    const int power = 1 + randomBelow(kPowerUpCount);
    if (std::ranges::count(taken, power) == 0) return power;
  }
}

Build<Label> caption(std::string text, float size) {
  return label(std::move(text), {.size = size, .box = {500, 30}, .outline = {kLeafGreen, 1}});
}

// Everything but the cards grows in at one time, once those are on their way.
void EntryEffect(Node* node, double seconds, float scale) {
  // The growth starts after 1 s, when the first card has just reached its size.
  node->setScale(0);
  node->run(sequence(delay(kEntryWait + 0.5), backOut(scaleTo(seconds, scale))));
}

// Ends at the resting scale, so it suits only nodes that rest there: the cards and the start
// button.
void bump(Node* node) {
  node->run(backOut(sequence(scaleTo(0.2, 1.1), scaleTo(0.2, kRestingScale))));
}

}  // namespace

PowerUp::PowerUp() : Screen("wardrun : PowerUp", Touches::kShared) {
  appearWhole();
  // Clears the choice of an earlier level. Only `start` sets a new one, so closing the popup
  // leaves none.
  setPowerUpGoingToUse(kNoPowerUp);
  createPlayArea();
  PreparePopup();
}

void PowerUp::createPlayArea() {
  const float middle = kWindowCentre.x;
  Sprite* title = add(sprite("powerup_PopupBTN.png").at(middle, 534));
  title->add(
      label(MultiLanguage("Power Up"), {.size = 30, .box = {120, 50}, .outline = {kBlack, 2}})
          .at(75, 30));
  EntryEffect(title, 0.5, 1.3);
  EntryEffect(add(caption(fmt::format("LEVEL {}", WhichLevel), 20).at(middle, 494)), 0.3, 1);
  EntryEffect(add(caption("SELECT ANY ONE POWER UP", 25).at(middle, 178)), 0.3, 1);

  startButton_ = add(sprite("powerup_PopupTitleBG.png").at(middle, 130));
  // Inside the button's outline: a larger box lets long captions touch it or wrap out of it.
  startButton_->add(
      label(MultiLanguage("Start Game"), {.size = 50, .box = {196, 56}, .outline = {kBlack, 2}})
          .at(130, 50));
  EntryEffect(startButton_, 0.5, kRestingScale);
  closeButton_ = add(sprite("CommonPrev.png").at(50, 510));
  EntryEffect(closeButton_, 0.5, 1);
}

void PowerUp::PreparePopup() {
  // Levels count from 1 and the table from 0: level 1 reads entry 0, which is power 7.
  std::vector<int> powers{kFirstCardOfLevel[WhichLevel - 1]};
  while (powers.size() < kPowerUpSlots) powers.push_back(getRandomPower(powers));

  for (int slot = 0; slot < kPowerUpSlots; ++slot) {
    const auto power = static_cast<PowerUpId>(powers[slot]);
    PowerUpCard* card = add(make<PowerUpCard>(slot, power).at(cardPlace(slot)).scaled(0).z(1));
    // The cards start at 0.5, 0.7 and 0.9 s. The closing delay does nothing visible but keeps each
    // one busy, and so deaf to taps, for another second.
    card->run(
        sequence(delay(kEntryWait + 0.2 * slot), backOut(scaleTo(0.5, kRestingScale)), delay(1)));
    // The index in `cards_` is the slot, which `deselect` relies on to send each card home.
    cards_.push_back(card);
  }
}

bool PowerUp::onTouchesBegan(Vec2 point) {
  if (hitsIdle(closeButton_, point)) {
    close();
    return true;
  }
  if (hitsIdle(startButton_, point)) {
    start();
    return true;
  }
  for (PowerUpCard* card : cards_) {
    if (card->isSelected()) {
      // A selected card answers only on its badge, which then shows an "X".
      if (hitsIdle(card->badge(), point)) deselect(card);
    } else if (hitsIdle(card, point)) {
      tapCard(card);
    }
  }
  return true;
}

void PowerUp::tapCard(PowerUpCard* card) {
  // The lock is asked first, so stock of a locked card cannot be used. Paying only adds to the
  // stock; it takes another tap to select the card.
  if (card->isLocked()) {
    refuseTap(card);
    return;
  }
  bump(card);
  if (card->isInStock()) {
    select(card);
  } else if (card->isPaidByVideo()) {
    askForVideo(*this, kVideoFlag, [this] { cards_.front()->restock(); });
  } else {
    buy(card);
  }
}

void PowerUp::select(PowerUpCard* chosen) {
  for (PowerUpCard* card : cards_) {
    if (card == chosen) continue;
    // One that is still bumping would grow back.
    card->stopAllActions();
    card->run(scaleTo(0.1, 0));
  }
  chosen->setSelected(true);
  // This runs alongside the bump from `tapCard`: one changes the place, the other the scale.
  chosen->run(moveTo(0.3, kMiddlePlace));
}

void PowerUp::deselect(PowerUpCard* chosen) {
  TapEffect(chosen->badge());
  chosen->setSelected(false);
  for (int slot = 0; slot < kPowerUpSlots; ++slot) {
    // The chosen card may still be on its way to the middle and the others still shrinking, so
    // those actions end before the way back begins.
    cards_[slot]->stopAllActions();
    cards_[slot]->run(together(moveTo(0.2, cardPlace(slot)), scaleTo(0.3, kRestingScale)));
  }
}

void PowerUp::buy(PowerUpCard* card) {
  if (getDiamond() < kPowerUpDiamondPrice) {
    add(make<InsufficientGems>(Currency::kDiamonds));
    return;
  }
  // The button's place is local to the card, so it is converted by way of the screen to this
  // popup's coordinates.
  map().topPanel().AddDiamondToPanel(-kPowerUpDiamondPrice,
                                     toLocal(card->toScreen(card->button()->position())));
  card->restock();
}

void PowerUp::close() {
  pressButton(closeButton_);
  disableInput();
  // Removal comes last, as the step before it still needs the popup in the tree to find the map.
  run(sequence(after(kExitWait, [this] { map().returnToMainView(); }), removeSelf()));
}

void PowerUp::start() {
  Sound_TapSound();
  bump(startButton_);
  disableInput();
  const auto chosen = std::ranges::find_if(cards_, &PowerUpCard::isSelected);
  // With no card selected, the `kNoPowerUp` from the constructor stands. The popup does not remove
  // itself here, because `EnterWelcomePopup` replaces whatever shows.
  if (chosen != cards_.end()) setPowerUpGoingToUse((*chosen)->power());
  run(after(kExitWait, [this] { map().EnterWelcomePopup(); }));
}

// Works only once the popup has been added below the map, so the constructor must not call it.
LevelScreen& PowerUp::map() const {
  return *ancestor<LevelScreen>();
}

}  // namespace wardrun
