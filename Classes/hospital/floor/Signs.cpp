#include "hospital/floor/Signs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/Actions.h"
#include "engine/Label.h"
#include "frame/Sounds.h"
#include "frame/Translation.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/floor/FloorPlan.h"

namespace wardrun {
namespace {

constexpr int kRaysTag = 3333;
constexpr int kBadgeTag = 4444;
constexpr char kBadgePicture[] = "CommonItemUnlockNewPopup.png";
// At either side of the badge's picture.
constexpr float kBadgeMargin = 3;
// The smallest that a badge is made to keep clear of the top panel: its word still reads.
constexpr float kSmallestBadge = 0.65f;
constexpr float kBadgeClearance = 2;

Rect inSpaceOf(const Node& node, const Rect& onScreen) {
  const Vec2 low = node.toLocal({onScreen.x, onScreen.y});
  const Vec2 high = node.toLocal({onScreen.right(), onScreen.top()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct BadgePlace {
  Vec2 foot;  // in the item's space
  float scale;
};

// A badge stands above its item's middle, on the screen and clear of the top panel. Where the panel
// leaves too little room above the item, it stands lower, and smaller, down to the item's middle.
BadgePlace placeBadge(const Node& item, Size badge, const RaysFit& fit) {
  const Rect screen = inSpaceOf(item, {0, 0, kWindowSize.width, kWindowSize.height});
  const Rect panel = inSpaceOf(item, CommonPlayAreaTopPanel::area());
  const Vec2 middle = item.centre();
  const float reach = badge.width * fit.badgeScale / 2;
  const bool underPanel = middle.x + reach > panel.x && middle.x - reach < panel.right();
  const float ceiling = (underPanel ? panel.y : screen.top()) - kBadgeClearance;

  float scale = fit.badgeScale;
  const float room = ceiling - middle.y;
  if (badge.height * scale > room) {
    scale = std::max(room / badge.height, std::min(scale, kSmallestBadge));
  }
  const float rise = std::min(fit.badgeRise, ceiling - middle.y - badge.height * scale);
  const float half = badge.width * scale / 2;
  const float x = std::clamp(middle.x, screen.x + half, screen.right() - half);
  return {{x, middle.y + rise}, scale};
}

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

  Sprite* badge = item.add(sprite(kBadgePicture).z(1).tagged(kBadgeTag));
  badge->setAnchor(kFoot);
  const BadgePlace place = placeBadge(item, badge->size(), fit);
  badge->setPosition(place.foot);
  badge->setScale(0);
  badge->setRotation(-20);
  badge->run(sequence(delay(1), backOut(together(rotateTo(0.5, 0), scaleTo(0.5, place.scale)))));
  // As wide as the badge's pill allows, as long words are small on the badges of tools and slots.
  badge->add(label(MultiLanguage("NEW"), {.size = 50, .box = {104, 42}, .outline = {kBlack, 2}})
                 .at(badge->centre() - Vec2{0, 10}));
}

bool badgesWouldMeet(Vec2 one, Vec2 other) {
  const Size badge = Sprite(kBadgePicture).size();
  return std::abs(one.x - other.x) < badge.width - 2 * kBadgeMargin &&
         std::abs(one.y - other.y) < badge.height;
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
