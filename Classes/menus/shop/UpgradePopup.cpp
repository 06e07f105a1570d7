/*
 * Shows the upgrade cards in pages and carries out the purchases. createPlayArea() fills
 * container_, which waits off to the right until EntryEffect() slides it in, and the pager is
 * given that same container. A tap is offered to the close button, then to the pager, and last to
 * the cards. After a purchase all cards are refreshed, as the coins left may no longer cover the
 * price on another one.
 */
#include "menus/shop/UpgradePopup.h"

#include "engine/Actions.h"
#include "frame/Progress.h"
#include "menus/InsufficientGems.h"
#include "menus/MenuScreen.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

constexpr int kCardsOnPage = 3;
constexpr float kPageWidth = kWindowSize.width;

Build<Sprite> arrow(std::string_view picture, float x, float anchorX) {
  return sprite(picture).at(x, kWindowCentre.y).anchored(anchorX, 0.5).z(10).scaled(0);
}

// Full opacity is required as well, which shuts out a card that is still shaking or celebrating.
bool takesTap(const Node* node, Vec2 point) {
  return hitsIdle(node, point) && node->opacity() == kOpaque;
}

}  // namespace

UpgradePopup::UpgradePopup()
    : Screen("wardrun : UpgradePopup", Touches::kShared),
      closeButton_(add(sprite("CommonPrev.png").at(50, 514).scaled(0))),
      nextArrow_(add(arrow("LevelNext.png", kPageWidth - 5, 1))),
      previousArrow_(add(arrow("LevelPrev.png", 5, 0))),
      container_(add(layer().at(2000, 0))) {
  appearWhole();
  createPlayArea();
  scheduleOnce("EntryEffect", 0.1, [this] { EntryEffect(); });
}

void UpgradePopup::createPlayArea() {
  for (const Upgrade& upgrade : upgrades()) {
    if (upgrade.level() < 1) continue;
    // Places count the cards made so far, so a locked type leaves no gap. The fifth card, with 4
    // before it, gets column 1 of page 1, both counted from 0.
    const int column = static_cast<int>(cards_.size()) % kCardsOnPage;
    const int page = static_cast<int>(cards_.size()) / kCardsOnPage;
    const Vec2 place = kWindowCentre + Vec2{-340 + 330 * column + kPageWidth * page, 0};
    cards_.push_back(container_->add(make<UpgradeCard>(upgrade).at(place)));
  }
  // Rounds up: 4 cards make 2 pages, and none make 0.
  const int pages = (static_cast<int>(cards_.size()) + kCardsOnPage - 1) / kCardsOnPage;
  nextArrow_->setVisible(pages > 1);
  previousArrow_->setVisible(pages > 1);
  pager_ = Pager(container_, pages, previousArrow_, nextArrow_);
}

void UpgradePopup::EntryEffect() {
  container_->run(backInOut(moveTo(0.5, {})));
  for (Sprite* button : {nextArrow_, previousArrow_, closeButton_}) {
    button->run(sequence(delay(0.5), backInOut(scaleTo(0.5, 1))));
  }
}

bool UpgradePopup::onTouchesBegan(Vec2 point) {
  if (takesTap(closeButton_, point)) {
    leave();
  } else if (!pager_.tap(point)) {
    for (UpgradeCard* card : cards_) {
      if (takesTap(card, point) && !card->upgrade().isMaxed()) buy(*card);
    }
  }
  return true;
}

void UpgradePopup::leave() {
  disableInput();
  pressButton(closeButton_);
  run(after(0.4, [this] {
    if (auto* screen = ancestor<MenuScreen>()) screen->returnToMainView();
    removeFromParent();
  }));
}

void UpgradePopup::buy(UpgradeCard& card) {
  // Read before apply(), which raises the level and with it the price.
  const int price = card.upgrade().price();
  if (price > getCoin()) {
    card.shake();
    add(make<InsufficientGems>(Currency::kCoins));
    return;
  }
  card.celebrate();
  if (auto* screen = ancestor<MenuScreen>()) screen->topPanel().DecCoinToPanel(price);
  card.upgrade().apply();
  for (UpgradeCard* each : cards_) each->refresh();
}

}  // namespace wardrun
