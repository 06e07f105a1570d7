/*
 * Moves a stethoscope with the finger and checks off four points, each of which is hidden once it
 * has been heard. A touch grabs the tool, moves drag it and may call listenTo, and when no point
 * is left visible the tool goes home and the game ends. Body, points and tool share one clipping
 * node, so the stencil cuts them all.
 */
#include "minigames/general/GH_PP_HeartBeat.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "minigames/general/CloseUp.h"

namespace wardrun {
namespace {

struct Body {
  std::string_view picture;
  Vec2 position;
};

// clang-format off
constexpr Body kBodies[kCloseUpTypes] = {
    {"GH_HC_Body_Char_Boy_1.png",   {575, 248}},
    {"GH_HC_Body_Char_Boy_2.png",   {575, 248}},
    {"GH_HC_Body_Char_Girl2.png",   {575, 248}},
    {"GH_HC_Body_Char_Girl3.png",   {575, 248}},
    {"GH_HC_Body_Char_KidBoy1.png", {570, 247}},
    {"GH_HC_Body_Char_KidBoy2.png", {568, 248}},
};
// clang-format on

constexpr Vec2 kCheckPoints[] = {{505, 352}, {551, 299}, {602, 244}, {657, 174}};
constexpr Vec2 kStethoscopeHome{364, 358};
// Each axis of the stethoscope follows the finger only within this.
constexpr Rect kReach{333, 171, 452, 225};
constexpr double kListenSeconds = 0.3;

}  // namespace

GH_PP_HeartBeat::GH_PP_HeartBeat(const MiniGameCard& card) : GeneralGame(card) {
  ClippingNode* bodyClip = popupRoot_->add(clippingNode({.alphaThreshold = 0.8}));
  bodyClip->setStencil(sprite("GH_BP_PopupBGCrop.png").at(568, 248));
  const Body& body = forPatient(kBodies);
  bodyClip->add(sprite(body.picture).at(body.position));
  for (Vec2 position : kCheckPoints) {
    checkPoints_.push_back(bodyClip->add(sprite("GH_HC_CheckPoint.png").at(position)));
  }
  stethoscope_ = bodyClip->add(
      make<DraggedTool>("GH_HC_Stethoscop.png", kStethoscopeHome).anchored(0.3, 0.3).z(10));
}

void GH_PP_HeartBeat::StartingHint() {
  hintHand_->play(kStethoscopeHome, dragGesture(kStethoscopeHome, kCheckPoints[0]));
}

bool GH_PP_HeartBeat::onTouchesBegan(Vec2 point) {
  if (stethoscope_->grab(point)) hintHand_->dismiss();
  return true;
}

void GH_PP_HeartBeat::onTouchesMoved(Vec2 point) {
  // The pause that listenTo runs keeps the tool busy, so it rests on a point even if the finger
  // moves on.
  if (!stethoscope_->isHeld() || stethoscope_->isBusy()) return;
  const Vec2 finger = toLocal(point);
  Vec2 position = stethoscope_->position();
  // The reach spans x from 333 to 785 and y from 171 to 396. With the finger at (800, 300) only y
  // follows, so the tool slides along the edge instead of stopping.
  if (finger.x > kReach.x && finger.x < kReach.right()) position.x = finger.x;
  if (finger.y > kReach.y && finger.y < kReach.top()) position.y = finger.y;
  stethoscope_->setPosition(position);
  // Tests the touch itself, not the place where the tool was held back.
  if (const int index = firstHit(checkPoints_, point); index != kNoHit)
    listenTo(checkPoints_[index]);
}

void GH_PP_HeartBeat::listenTo(Sprite* checkPoint) {
  checkPoint->setVisible(false);
  stethoscope_->setPosition(checkPoint->position());
  // Does nothing but last, which is what makes the tool busy.
  stethoscope_->run(delay(kListenSeconds));
  if (anyVisible(checkPoints_)) return;
  // Ends the hold first, so that the finger cannot drag the tool during the wait and the flight
  // home.
  stethoscope_->drop();
  run(after(0.2, [this] {
    stethoscope_->run(sequence(delay(kListenSeconds), stethoscope_->flightHome()));
    // Called as the flight is started, not when it is over.
    finish();
  }));
}

}  // namespace wardrun
