#include "hospital/floor/Signs.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {
namespace {

constexpr int kRaysTag = 3333;
constexpr int kBadgeTag = 4444;

}  // namespace

std::string numbered(std::string_view pattern, int number) {
  return fmt::format(fmt::runtime(pattern), number);
}

Build<Sprite> rightMark() {
  return sprite(kTickPicture).anchored(kFoot).hidden().expected();
}

void showRightMark(Node& mark) {
  mark.setVisible(true);
  mark.run(sequence(scaleTo(0.1, 1.05), scaleTo(0.1, 1)));
}

void addWrongSign(Node& floor, Vec2 position) {
  floor.add(sprite("Wrongcross.png").at(position).z(90))
      ->run(sequence(together(scaleTo(0.2, 1.1), rotateTo(0.2, -5)),
                     together(scaleTo(0.2, 1), rotateTo(0.2, 5)), removeSelf()));
  SoundWrongSignSfx();
}

ActionPtr popUpAndRise() {
  return together(bounceOut(scaleTo(0.5, 1)), moveBy(1, {0, 50}));
}

void AddRaysToItem(Node& item, const RaysFit& fit) {
  const Vec2 behind = item.centre() - Vec2{0, fit.raysDrop};
  item.add(sprite("RecomRaysPlayArea.png").at(behind).scaled(fit.raysScale).z(-1).tagged(kRaysTag))
      ->run(forever(rotateBy(1, 20)));

  Sprite* badge = item.add(sprite("CommonItemUnlockNewPopup.png").z(1).tagged(kBadgeTag));
  badge->setAnchor(kFoot);
  const float headroom =
      kWindowSize.height - item.boundingBox().centre().y - badge->size().height * fit.badgeScale;
  badge->setPosition(item.centre() + Vec2{0, std::min(fit.badgeRise, headroom)});
  badge->setScale(0);
  badge->setRotation(-20);
  badge->run(sequence(delay(1), backOut(together(rotateTo(0.5, 0), scaleTo(0.5, fit.badgeScale)))));
  badge->add(label(MultiLanguage("NEW"), {.size = 50, .box = {90, 70}, .outline = {kBlack, 2}})
                 .at(badge->centre() - Vec2{0, 10}));
}

void removeAllUnlockRays(Node& floor) {
  for (Node* item : floor.children()) {
    item->removeChildByTag(kRaysTag);
    item->removeChildByTag(kBadgeTag);
  }
}

bool takeIntro(const HospitalData& hospital, std::string_view type, int index) {
  if (hospital.getItemIntro(type, index) != kNewlyUnlocked) return false;
  hospital.setItemIntro(type, index, kAnnounced);
  return true;
}

}  // namespace wardrun
