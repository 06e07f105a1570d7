/*
 * Puts one level's thumb together in the constructor, from the progress saved at that moment.
 * Picture and opacity are chosen first, because the helpers that follow ask `isOpen()`, which
 * reads the opacity. The number of stars then decides whether there is a diamond, and in a level
 * just won the prizes start hidden and fly in one after another through `dropIn`.
 */
#include "menus/LevelThumb.h"

#include <fmt/core.h>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "frame/Progress.h"
#include "frame/Screen.h"
#include "menus/LevelRewards.h"

namespace wardrun {
namespace {

struct StarPlace {
  Vec2 fromTop;
  float rotation;
};

// The middle place comes first, then left and right, so a single star sits at the top.
constexpr StarPlace kStarPlaces[kMaxStars] = {{{0, 10}, 0}, {{-30, 0}, -10}, {{30, 0}, 10}};
constexpr Color kLockedNumber{99, 101, 99};
constexpr Color kLockedTool{100, 100, 100};

// The seconds until the nth prize flies in: the stars are 1 to 3, the diamond comes after a rest.
constexpr double prizeTime(int beat) {
  // Star 1 comes at 2.33 s, star 3 at 3 s, and the diamond, on beat 5, at 3.67 s.
  return 2 + beat / 3.0;
}
constexpr int kDiamondBeat = 5;

}  // namespace

LevelThumb::LevelThumb(int level, bool justWon) : level_(level) {
  // With a reach of 4, levels 1 to 5 are open, and 5 gets the marker.
  const int nextToWin = getLevelReach() + 1;
  const bool open = level <= nextToWin;
  setPicture(open ? "LevelScreen_Thumb_Enable.png" : "LevelScreen_Thumb_Disable.png");
  setOpacity(open ? kOpaque : kMarked);

  // Progress is asked for by an index from 0, so level 1 passes 0.
  const int stars = open ? getHowManyStarInPerticularLevelOfShop(level - 1) : 0;
  addNumber();
  Sprite* diamond = addDiamond(stars > 0);
  surpriseBox_ = add(sprite("LevelScreenSupriseBox.png").at(121, 23));
  surpriseBox_->setVisible(isSurpriseWaiting(level - 1));
  addToolIcon();
  addStars(stars, justWon);
  if (diamond && justWon) dropIn(diamond, prizeTime(kDiamondBeat), "SuccessDiamondParticle.plist");
  if (level == nextToWin) addNextLevelMarker();
}

void LevelThumb::addNumber() {
  const LabelStyle style{.size = 50,
                         .color = isOpen() ? kWhite : kLockedNumber,
                         .outline = {kBlack, 2},
                         .shadow = {kBlack, {2, -2}}};
  add(label(fmt::format("{:02}", level_), style).at(centre() + Vec2{0, 30}).z(1));
}

void LevelThumb::addToolIcon() {
  const std::string tool = newToolPicture(level_);
  if (tool.empty()) return;
  Sprite* icon = add(sprite(tool).at(68, 47).tinted(isOpen() ? kWhite : kLockedTool));
  if (!isOpen()) return;
  icon->add(sprite("UpgradeRays.png").at(icon->centre() - Vec2{0, 10}).scaled(0.35).z(-1))
      ->run(forever(rotateBy(1, 20)));
}

Sprite* LevelThumb::addDiamond(bool won) {
  const Vec2 bottom{centre().x, 0};
  add(sprite("LevelThumbDiamondShadow.png").at(bottom));
  return won ? add(sprite("LevelThumbDiamond.png").at(bottom)) : nullptr;
}

void LevelThumb::addStars(int stars, bool justWon) {
  // With two stars, all places get a shadow, but only the middle and the left one a star.
  for (int index = 0; index < kMaxStars; ++index) {
    const auto [fromTop, rotation] = kStarPlaces[index];
    const Vec2 position = Vec2{centre().x, size().height} + fromTop;
    add(sprite("LevelThumbStarShadow.png").at(position).rotated(rotation));
    if (index >= stars) continue;
    Sprite* star = add(sprite("LevelThumbStar.png").at(position).rotated(rotation));
    if (justWon) dropIn(star, prizeTime(index + 1), "SuccessStarParticle.plist");
  }
}

void LevelThumb::dropIn(Sprite* prize, double wait, std::string_view burst) {
  // Landing bumps the whole thumb, not the prize. A bump left over from the prize before is ended
  // first.
  const auto land = [this, prize, burst] {
    stopAllActions();
    run(backInOut(sequence(scaleTo(0.1, 0.9), scaleTo(0.1, 1))));
    prize->add(particles(burst).at(prize->centre()).z(100));
  };
  // Unseen for `wait` seconds, the prize then shrinks from five times its size in 0.3 s. The fade
  // takes 0.2 s, so it is solid before it lands.
  prize->setVisible(false);
  prize->setScale(5);
  prize->setOpacity(0);
  prize->run(sequence(delay(wait), show(), together(scaleTo(0.3, 1), fadeIn(0.2)), call(land)));
}

void LevelThumb::addNextLevelMarker() {
  add(particles("GH_LevelThumbParticle.plist").at(centre()).z(-1));
  add(particles("GH_LevelThumbParticleGlitter.plist").z(10))
      ->run(forever(moveTo(0.5, {0, 150}), moveTo(0.5, {140, 150}), moveTo(0.5, {140, 0}),
                    moveTo(0.5, {0, 0})));
}

}  // namespace wardrun
