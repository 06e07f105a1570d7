/*
 * Builds the level's intro and turns a tap on it into a start or a way back. The constructor sets
 * the level up first, then fills two panels with its figures and goal and stores the messages for
 * success and failure. play() checks the energy, locks the map, takes the power-up and the energy,
 * and opens the floor after kPlayWait. close() hands control back to the map without spending
 * anything.
 */
#include "hospital/WelcomeScreen.h"

#include <fmt/core.h>

#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Texture.h"
#include "frame/CustomActions.h"
#include "frame/HospitalData.h"
#include "frame/Navigation.h"
#include "frame/Palette.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"
#include "hospital/LevelSetup.h"
#include "hospital/LevelTexts.h"
#include "hospital/floor/Floors.h"

namespace wardrun {
namespace {

constexpr char kBackdrop[] = "WL_PopupBG.png";
constexpr double kCloseWait = 0.4;
constexpr double kPlayWait = 1.2;
constexpr std::string_view kEnergyPicture = "TopPanelBTNSymbol3.png";
constexpr Outline kWhiteEdge{kWhite, 2};
constexpr LabelStyle kPanelStyle{.size = 40, .color = kRust, .outline = kWhiteEdge};

Sprite* addPanel(Node* root, std::string_view picture, Vec2 position, std::string heading) {
  Sprite* panel = root->add(sprite(picture).at(position).z(1));
  panel->add(label(std::move(heading), kPanelStyle).at(148, 323));
  panel->add(sprite("WL_Popup_LIne.png").at(144, 291).z(1));
  return panel;
}

// Called from play() once the energy is known to suffice. Only the stock shrinks: the choice
// itself stays set, because the floor's booster and cashier ask for it later.
void usePowerUp() {
  const PowerUpId powerUp = getPowerUpGoingToUse();
  if (powerUp == kNoPowerUp) return;
  setPowerCount(powerUp, getPowerCount(powerUp) - 1);
  currentHospital().incGlobalCompletePowerupCount();
}

// Meant for a node that starts at scale 0, so that nothing shows during the wait. The node removes
// itself at the end, so the caller need not keep it.
ActionPtr driftAway(double wait, float scale, double seconds, Vec2 offset) {
  return sequence(delay(wait),
                  together(backOut(scaleTo(0.2, scale)), moveBy(seconds, offset), fadeOut(seconds)),
                  removeSelf());
}

}  // namespace

WelcomeScreen::WelcomeScreen() : Screen("wardrun : WelcomeScreen", Touches::kShared) {
  logDebug("powerup use : {}", static_cast<int>(getPowerUpGoingToUse()));
  // Must come before the panels, which read the level's figures and goal.
  setupLevel();
  appearWhole();

  popupRoot_ = add(layer().scaled(0).z(1));
  // Each level opens with it, at once.
  keepInRenderer(kBackdrop);
  popupRoot_->add(sprite(kBackdrop).at(kWindowCentre).scaled(1.1, 1).z(1));
  closeButton_ = popupRoot_->add(sprite("WL_Popup_Close.png").at(994, 533).z(2));
  addLevelPanel();
  PrepareGoal();
  popupRoot_->add(sprite("WL_Popup_Char.png").at(552, 119).anchored(0.5, 0).scaled(0.8).z(1));
  popupRoot_->run(sequence(delay(0.1), backOut(together(scaleTo(1, 1), hop(1, 100)))));
}

void WelcomeScreen::addLevelPanel() {
  Sprite* panel = addPanel(popupRoot_, "WL_Popup_Leftpopup.png", {314, 316},
                           fmt::format("{} {}", MultiLanguage("Level"), WhichLevel));
  const auto addRow = [panel](std::string_view icon, float iconY, std::string text, float textY) {
    panel->add(sprite(icon).at(85, iconY).scaled(1.2).z(1));
    panel->add(label(std::move(text), kPanelStyle).at(195, textY));
  };
  addRow("WL_Popup_userIcon.png", 245, std::to_string(LevelTotalPatientCount), 249);
  addRow("WL_Popup_Coin.png", 172, std::to_string(LevelCoinTarget), 174);
  // 125 seconds are passed on as 2 and 5.
  addRow("WL_Popup_Clock.png", 107, clockText(LevelTotalSeconds / 60, LevelTotalSeconds % 60), 107);
  addPlayButton(panel);
}

void WelcomeScreen::addPlayButton(Node* panel) {
  const auto style = [](float width, Align align) {
    return LabelStyle{.size = 50, .box = {width, 40}, .align = align, .outline = {kRust, 2}};
  };
  playButton_ = panel->add(sprite("WL_Popup_PlayBTN.png").at(134, 37).z(1));
  // The price ends at 45 and the word starts at 88, which leaves the space around 64 to the energy
  // picture.
  playButton_->add(label(std::to_string(kLevelEnergyCost), style(40, Align::kRight))
                       .at(45, 27)
                       .anchored(1, 0.5));
  playButton_->add(
      label(MultiLanguage("PLAY"), style(80, Align::kLeft)).at(88, 28).anchored(0, 0.5));
  playButton_->add(sprite(kEnergyPicture).at(64, 28).z(1));
}

void WelcomeScreen::PrepareGoal() {
  const GoalTexts texts = goalTexts();
  setGoalSuccessMSG(texts.success);
  setGoalFailMSG(texts.failure);

  Sprite* panel =
      addPanel(popupRoot_, "WL_Popup_Rightpopup.png", {817, 316}, MultiLanguage("Goal"));
  // Clear of the card's rim and of the ring round the goal's picture, which long words reached.
  panel->add(
      label(texts.goal, {.size = 60, .color = kRust, .box = {256, 166}, .outline = kWhiteEdge})
          .at(148, 96));
  panel->add(sprite(texts.picture).at(150, 231).scaled(1.3).z(1));
}

bool WelcomeScreen::onTouchesBegan(Vec2 point) {
  if (hitsIdle(closeButton_, point)) {
    close();
  } else if (hitsIdle(playButton_, point)) {
    play();
  }
  return true;
}

void WelcomeScreen::close() {
  pressButton(closeButton_);
  disableInput();
  owner().lockInput(kCloseWait);
  // The map is told before the intro removes itself: owner() searches the ancestors, and after the
  // removal there would be none to find.
  run(sequence(after(kCloseWait, [this] { owner().returnToMainView(); }), removeSelf()));
}

void WelcomeScreen::play() {
  pressButton(playButton_);
  // With 9 energy the popup opens and nothing is locked or spent, so PLAY can be tapped again; 10
  // is just enough.
  if (getTools() < kLevelEnergyCost) {
    owner().showNotEnoughEnergy(*this);
    return;
  }
  disableInput();
  // The lock outlasts the wait by kFade, so the map takes no taps while the scene changes either.
  owner().lockInput(kPlayWait + kFade);
  demoClass::Hide_Banner();
  usePowerUp();
  showEnergyLeaving();
  owner().spendEnergy(kLevelEnergyCost);
  run(after(kPlayWait, [] { goTo(createFloorScene(Running_View)); }));
}

void WelcomeScreen::showEnergyLeaving() {
  constexpr Vec2 kSource{55, 25};
  for (int bolt = 0; bolt < kLevelEnergyCost; ++bolt) {
    // The bolts start 0.1 seconds apart, the tenth at 0.9, so each is on its way before the floor
    // opens at 1.2.
    playButton_->add(sprite(kEnergyPicture).at(kSource).scaled(0).opacity(200).z(10))
        ->run(driftAway(bolt * 0.1, 0.8, 0.5, {randomBelow(50) - 20, 30 + randomBelow(30)}));
  }
  const LabelStyle style{.size = 40, .outline = {kBlack, 3}};
  playButton_->add(label(std::to_string(-kLevelEnergyCost), style).at(kSource).scaled(0).z(10))
      ->run(driftAway(0.5, 1, 1, {0, 50 + randomBelow(10)}));
}

}  // namespace wardrun
