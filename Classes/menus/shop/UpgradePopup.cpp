#include "menus/shop/UpgradePopup.h"

#include "engine/Actions.h"
#include "frame/Progress.h"
#include "menus/InsufficientGems.h"
#include "menus/MenuScreen.h"
#include "menus/TopPanel.h"

namespace wardrun {
namespace {

constexpr int kCardsOnPage = 3;
constexpr int kDimmed = 150;
constexpr float kPageWidth = kWindowSize.width;

Build<Sprite> arrow(std::string_view picture, float x, float anchorX) {
  return sprite(picture).at(x, kWindowCentre.y).anchored(anchorX, 0.5).z(10).scaled(0);
}

bool takesTap(const Node* node, Vec2 point) {
  return hitsIdle(node, point) && node->opacity() == kOpaque && node->isVisible();
}

}  // namespace

UpgradePopup::UpgradePopup()
    : Screen("wardrun : UpgradePopup", Touches::kShared),
      closeButton_(add(sprite("CommonPrev.png").at(50, 514).scaled(0))),
      nextArrow_(add(arrow("LevelNext.png", kPageWidth - 5, 1))),
      previousArrow_(add(arrow("LevelPrev.png", 5, 0))),
      container_(add(layer().at(2000, 0))) {
  createPlayArea();
  scheduleOnce("EntryEffect", 0.1, [this] { EntryEffect(); });
}

void UpgradePopup::createPlayArea() {
  for (const Upgrade& upgrade : upgrades()) {
    if (upgrade.level() < 1) continue;
    const int column = static_cast<int>(cards_.size()) % kCardsOnPage;
    const int page = static_cast<int>(cards_.size()) / kCardsOnPage;
    const Vec2 place = kWindowCentre + Vec2{-340 + 330 * column + kPageWidth * page, 0};
    cards_.push_back(container_->add(make<UpgradeCard>(upgrade).at(place)));
  }
  nextArrow_->setVisible(cards_.size() > kCardsOnPage);
  previousArrow_->setVisible(cards_.size() > kCardsOnPage);
  dimArrows();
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
  } else if (takesTap(nextArrow_, point)) {
    turnPage(nextArrow_, 1);
  } else if (takesTap(previousArrow_, point)) {
    turnPage(previousArrow_, -1);
  } else {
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

void UpgradePopup::turnPage(Sprite* arrow, int step) {
  pressButton(arrow);
  page_ += step;
  container_->run(backInOut(moveBy(0.5, {-kPageWidth * step, 0})));
  dimArrows();
}

void UpgradePopup::dimArrows() {
  const bool isLastPage = (page_ + 1) * kCardsOnPage >= static_cast<int>(cards_.size());
  nextArrow_->setOpacity(isLastPage ? kDimmed : kOpaque);
  previousArrow_->setOpacity(page_ == 0 ? kDimmed : kOpaque);
}

void UpgradePopup::buy(UpgradeCard& card) {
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
