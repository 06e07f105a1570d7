/*
 * Swaps the main view and the popups for one another and keeps track of which one is current. A
 * tap on a popup button goes through `openAfterTap`, which first clears the screen with
 * `ExitCurrentScreen` and then calls `enter`; that ends in `showPopup` or `returnToMainView`, and
 * both record the change with `setScreen`. The main view is never destroyed: its layer and sliding
 * parts are parked outside the window and slid back. Leaving for another scene goes through
 * `leaveTo`, which shuts off input first.
 */
#include "menus/MenuScreen.h"

#include <algorithm>
#include <limits>

#include "engine/Audio.h"
#include "engine/Particles.h"
#include "frame/CustomActions.h"
#include "frame/LanguageSelection.h"
#include "frame/Sounds.h"
#include "menus/EnergyClock.h"
#include "menus/TopPanel.h"
#include "menus/settings/SettingsPopup.h"
#include "menus/shop/MainShop.h"

namespace wardrun {
namespace {

constexpr Vec2 kMainLayerHidden{2000, 0};
constexpr char kFirstEntry[] = "firstEntry";
constexpr double kTapShows = 0.5;

}  // namespace

MenuScreen::MenuScreen(const Setup& setup)
    : Screen(setup.analyticsName, Touches::kShared),
      background_(add(sprite("LevelBG.png").at(kWindowCentre))),
      mainLayer_(add(layer().at(kMainLayerHidden).z(1))),
      scene_(setup.scene),
      parentScene_(setup.parentScene),
      topPanel_(add(make<TopPanel>().z(setup.topPanelZ))) {
  setLockNode(background_);
}

// The position `part` comes with is its shown place, read before `part` is moved from. With
// `kOffLeft`, a part given at x 60 waits at x -440.
Sprite* MenuScreen::addSliding(Build<Sprite> part, Vec2 offset) {
  const Vec2 shown = part->position();
  Sprite* node = add(std::move(part).at(shown + offset));
  slidingParts_.push_back({node, shown, shown + offset});
  return node;
}

Sprite* MenuScreen::addPopupButton(Build<Sprite> button, Vec2 offset, SubScreen opens) {
  Sprite* node = addSliding(std::move(button), offset);
  // Relies on `addSliding` having just put this button's entry at the back.
  slidingParts_.back().opens = opens;
  return node;
}

bool MenuScreen::tapPopupButton(Vec2 point) {
  for (const SlidingPart& part : slidingParts_) {
    if (part.opens == SubScreen::kNone || !hitsIdle(part.node, point)) continue;
    pressButton(part.node);
    openAfterTap(part.opens);
    return true;
  }
  return false;
}

// `part` must come from `addSliding` or `addPopupButton`, as the search result is used unchecked;
// the same holds for `shownPlace`.
void MenuScreen::whenArrived(Sprite* part, Callback arrived) {
  std::ranges::find(slidingParts_, part, &SlidingPart::node)->arrived = std::move(arrived);
}

Vec2 MenuScreen::shownPlace(const Sprite* part) const {
  return std::ranges::find(slidingParts_, part, &SlidingPart::node)->shown;
}

void MenuScreen::openAfterTap(SubScreen id) {
  // The lock outlasts the 0.5 s of the tap by a second, which covers the change itself.
  lockTaps(1.5);
  run(after(kTapShows, [this, id] {
    // The exit comes first because `enter` may overwrite `popup_`, and the old popup could then no
    // longer be removed.
    ExitCurrentScreen();
    enter(id);
  }));
}

void MenuScreen::lockTaps(double seconds) {
  // This delay moves nothing. It keeps the lock node busy, and that is what holds taps off the
  // screen.
  background_->run(delay(seconds));
  topPanel_->DisableTouchForTime(seconds);
}

void MenuScreen::scheduleMainView() {
  scheduleOnce(kFirstEntry, 0.5, [this] { returnToMainView(); });
}

void MenuScreen::returnToMainView() {
  setScreen(SubScreen::kMainView);
  // Moves add up, so a slide that is still under way must end first.
  mainLayer_->stopAllActions();
  mainLayer_->run(backInOut(moveTo(1, mainLayerPosition())));
  for (const SlidingPart& part : slidingParts_) {
    part.node->stopAllActions();
    // The callback is copied into the action, so nothing points into `slidingParts_`, whose
    // entries move when it grows.
    part.node->run(
        sequence(delay(0.5), backInOut(moveTo(1, part.shown)), call([arrived = part.arrived] {
                   if (arrived) arrived();
                 })));
  }
}

void MenuScreen::hideMainView() {
  // Otherwise a first entry still pending would slide the main view in behind the popup.
  unschedule(kFirstEntry);
  mainLayer_->stopAllActions();
  mainLayer_->setPosition(kMainLayerHidden);
  for (const SlidingPart& part : slidingParts_) {
    part.node->stopAllActions();
    // A press effect stopped halfway would leave the button at the wrong size.
    part.node->setScale(1);
    part.node->setPosition(part.hidden);
  }
}

void MenuScreen::enter(SubScreen id) {
  switch (id) {
    case SubScreen::kShop: return EnterMainShopPopup(Currency::kCoins);
    case SubScreen::kLanguage: return showPopup(id, make<LanguageSelection>());
    case SubScreen::kSettings: return showPopup(id, make<SettingsPopup>());
    // Ids that no case handles, `kNone` among them, end at the main view.
    default: return returnToMainView();
  }
}

void MenuScreen::EnterMainShopPopup(Currency tab) {
  ExitCurrentScreen();
  showPopup(SubScreen::kShop, make<MainShop>(tab));
}

void MenuScreen::EnterPreviousScreen() {
  topPanel_->DisableTouchForTime(2);
  enter(previous_);
}

void MenuScreen::setScreen(SubScreen id) {
  // Setting the same id again keeps `previous_`. From the power-ups to the shop and then to
  // another shop tab, the way back still leads to the power-ups.
  if (id != current_) previous_ = std::exchange(current_, id);
}

void MenuScreen::showPopup(SubScreen id, Build<Node> popup) {
  popup_ = add(std::move(popup).z(kPopupZ).tagged(tagOf(id)));
  setScreen(id);
}

void MenuScreen::ExitCurrentScreen() {
  hideMainView();
  if (popup_) popup_->removeFromParent();
}

void MenuScreen::showOverlay(Build<Node> popup) {
  overlay_ = add(std::move(popup));
}

void MenuScreen::rebuild() {
  leaveTo(scene_, 0, kNoFade);
}

void MenuScreen::onKeyReleased() {
  // `overlay_` is weak, so the key works again once the overlay is gone.
  if (current_ != SubScreen::kMainView || overlay_) return;
  audio().stopAllEffects();
  leaveTo(parentScene_, 0, kBackKeyFade);
}

void MenuScreen::leaveByButton(Node* button) {
  pressButton(button);
  leaveTo(parentScene_, kTapShows);
}

void MenuScreen::leaveTo(SceneId scene, double wait, double fade) {
  // This must come before the change is queued below, or it would cancel that too.
  cancelPendingSteps();
  disableInput();
  topPanel_->DisableTouchForTime(wait);
  // The next screen's clock takes over, and both would pay for a cycle that ends during the fade.
  topPanel_->clock().pause();
  // With the highest z there is, the shield gets touches first and swallows them, also after the
  // top panel's own lock has run out.
  Node* shield = add(make<Node>().z(std::numeric_limits<int>::max()));
  shield->listen({.began = [](Vec2) { return true; }, .swallows = true});

  const auto change = [scene, fade] { goTo(scene, fade); };
  if (wait > 0) {
    run(after(wait, change));
  } else {
    change();
  }
}

void celebrateChoice(Node& screen, Node* choice) {
  pressButton(choice);
  audio().playEffect("card match particle.mp3");
  // The choice may sit in a layer that is shifted, so its place is taken by way of screen
  // coordinates.
  screen.add(particles("SurprizeGiftCompleteParticle.plist")
                 .at(screen.toLocal(choice->screenBox().centre()))
                 .z(100));
}

void refuseTap(Node* node) {
  SoundWrongSignSfx();
  // Each pair of moves ends where it began, so after 0.5 s the node is back in place.
  node->run(repeat(5, moveBy(0.05, {-5, 0}), moveBy(0.05, {5, 0})));
}

}  // namespace wardrun
