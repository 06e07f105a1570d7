/*
 * Ties launch, ticks and background changes to the store, which is committed at the end of each,
 * and builds the screens that the director's navigation asks for.
 */
#include "menus/Game.h"

#include "engine/Store.h"
#include "frame/GameDelegate.h"
#include "menus/HospitalSelectionScreen.h"
#include "menus/LevelScreen.h"
#include "menus/Mainscreen.h"
#include "menus/settings/SettingsPopup.h"

namespace wardrun {

Game::Game() {
  GameDelegate::launch();
  // The first tick also commits what the launch changed.
  tick();
}

void Game::tick() {
  director_.tick();
  store().commit();
}

void Game::enterBackground() {
  GameDelegate::enterBackground();
  store().commit();
}

void Game::enterForeground() {
  GameDelegate::enterForeground();
  store().commit();
}

Build<Scene> Game::createScene(SceneId id) {
  if (id == SceneId::kHospitalSelection) return sceneWith<HospitalSelectionScreen>();
  if (id == SceneId::kLevelMap) return sceneWith<LevelScreen>();
  // An id without a line of its own above ends up on the main screen.
  return sceneWith<Mainscreen>();
}

Build<Node> Game::createSettingsPopup() {
  return make<SettingsPopup>();
}

}  // namespace wardrun
