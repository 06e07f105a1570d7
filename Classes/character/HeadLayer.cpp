/*
 * Keeps a front and a side thought bubble in step: the step picture, the mood and the draining bar
 * are set on both, so a switch shows nothing stale, while placing concerns only the one that
 * shows. Which one that is follows from the front cloud's visibility. Patience runs through drain,
 * which starts both bars, and stopPatience, which freezes them; a raise does one after the other.
 * In between, unshownPatience_ holds a value that the bars do not show yet.
 */
#include "character/HeadLayer.h"

#include <fmt/core.h>

#include "character/CharacterIds.h"
#include "character/Clearing.h"
#include "character/PatientRules.h"
#include "engine/Actions.h"
#include "frame/Globals.h"

namespace wardrun {
namespace {

constexpr BarShape kDrainingDown{.midpoint = {1, 0}, .changeRate = {0, 1}};
constexpr float kQueueScale = 0.62;
// Holds until showStep brings a picture that has a scale of its own.
constexpr float kFirstStepScale = 0.48;
// Between the bubble and the head, and from the bubble's rim to the middle of the trail.
constexpr float kRoomForTrail = 7;
constexpr float kTrailDistance = 3;
// Taken off each side in bubbleBox, so a cloud 100 wide counts as 92.
constexpr float kRim = 4;  // which a neighbour may overlap
constexpr std::string_view kHeadCoin = "PA_CharHeadCoin.png";
constexpr int kCoinZ = 1;
constexpr int kCoinHolderZ = 2;

struct HeadPlace {
  Vec2 standing;
  Vec2 sitting;
};

// By patient type.
// clang-format off
constexpr HeadPlace kHeadPlaces[] = {
    {{-40, -50}, {-20, -40}},
    {{-30, -40}, {-20, -30}},
    {{-25, -50}, {-20, -50}},
    {{-25, -50}, {-20, -50}},
    {{-30, -60}, {-20, -60}},
    {{-30, -70}, {-20, -60}},
    {{-25, -70}, {-20, -60}},
    {{-30, -60}, {-20, -50}},
};

// The table starts at type 1, hence the subtraction, and a type beyond its eight rows must not be
// passed. An angle without a place gives nullopt, on which follow leaves the layer where it is.
std::optional<Vec2> placeAt(CharacterType type, int angle) {
  const HeadPlace& place = kHeadPlaces[static_cast<int>(type) - 1];
  switch (angle) {
    case kFrontAngle:                                      return place.standing;
    case kBackAngle:        case kRightAngle:              return Vec2{-30, -40};
    case kLeftAngle:                                       return Vec2{-30, -50};
    case kSittingAngle:                                    return place.sitting;
    case kSittingSideAngle: case kSittingSideMirroredAngle:
    case kCrossAngle:       case kCrossMirroredAngle:      return Vec2{-40, -90};
    case kLyingAngle:       case kLyingMirroredAngle:      return Vec2{-150, -140};
    default:                                               return std::nullopt;
  }
}
// clang-format on

Rect grown(const Rect& box, float margin) {
  return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

// The suffix comes before the colour, as in "PA_ThinkingPopupTopFillSideRed.png". Every mood but
// the normal one is red.
std::string fillPicture(std::string_view suffix, Mood mood) {
  return fmt::format("PA_ThinkingPopupTopFill{}{}.png", suffix, mood == Mood::kNormal ? "" : "Red");
}

}  // namespace

HeadLayer::HeadLayer(float patienceTime) : patienceTime_(patienceTime) {
  bubbles_ = {addBubble("", {29, 185}, {0, 6}, {29, 203}),
              addBubble("Side", Running_View == kDentist ? Vec2{67, 135} : Vec2{57, 155}, {5, 0},
                        {91, 135})};
  frontHeadCoin_ = bubbles_[0].coinHolder->add(sprite(kHeadCoin).at(0, -20).hidden().z(kCoinZ));
  sideHeadCoin_ = add(sprite(kHeadCoin).at(64, 149).rotated(90).hidden().z(kCoinZ));
  // Both clouds start out visible, so one has to be hidden before shown() means anything.
  changeHeadLayer(false);
  // Some of the dental hospital's chairs show the side bubble, which is then to be ready.
  bubbles_[1].cloud->setExpected(Running_View == kDentist);
  // During a lesson the bars stay full, as addBubble made them.
  if (!isHintAvailable) drain(kFullPatience, patienceTime_);
}

// The bar, the step and the trail are children of the cloud, so they scale, tilt and hide with it.
// The coin holder belongs to the layer and has to be shown and hidden separately. The cloud is
// anchored at its foot, which therefore stays put when it is scaled. `suffix` is kept as a view,
// so its text must outlive the layer.
HeadLayer::Bubble HeadLayer::addBubble(std::string_view suffix, Vec2 position, Vec2 stepOffset,
                                       Vec2 coinHolderPosition) {
  Sprite* cloud =
      add(sprite(fmt::format("PA_ThinkingPopupTop{}.png", suffix)).at(position).anchored(0.5, 0));
  const std::string fill = fillPicture(suffix, Mood::kNormal);
  return {cloud,
          cloud->add(progressBar(fill, kDrainingDown, kFullPatience).at(cloud->centre())),
          cloud->add(sprite().at(cloud->centre() + stepOffset).scaled(kFirstStepScale)),
          cloud->add(sprite("PA_ThinkingPopupTrail.png").at(cloud->centre().x, -kTrailDistance)),
          add(sprite().at(coinHolderPosition).hidden().z(kCoinHolderZ)),
          position,
          suffix};
}

void HeadLayer::follow(CharacterType type, int angle) {
  setPosition(placeAt(type, angle).value_or(position()));
}

// The switch comes first, because shown() must already find the new bubble. Resetting the place
// undoes what keepClear moved.
void HeadLayer::changeHeadLayer(bool side) {
  showGroup(side);
  shown().cloud->setPosition(shown().usualPlace);
}

void HeadLayer::showGroup(bool side) {
  for (const Bubble& bubble : bubbles_) {
    const bool isShown = (&bubble == &bubbles_[1]) == side;
    bubble.cloud->setVisible(isShown);
    bubble.coinHolder->setVisible(isShown);
  }
}

// Needs a parent, through which it reaches the floor's space. It starts from where the bubble
// stands now, not from its usual place, so earlier moves add up until changeHeadLayer resets them.
// The cloud is treated as a circle above its foot: half a height of 100 at scale 0.62 gives a
// radius of 62.
void HeadLayer::keepClear(const Rect& head, std::span<const Rect> obstacles) {
  const Bubble& bubble = shown();
  const Transform toFloor = parent()->toParent() * toParent();
  const float radius = bubble.cloud->centre().y * bubble.cloud->scale().y;
  const Vec2 footToCentre{0, radius};
  const Vec2 wish = toFloor.apply(bubble.cloud->position() + footToCentre);
  const Vec2 centre =
      toFloor.unapply(findClearing(wish, radius, grown(head, kRoomForTrail), obstacles));
  bubble.cloud->setPosition(centre - footToCentre);

  // The trail lies in the cloud's own unscaled space, so its reach leaves out the scale that
  // `radius` includes. Dividing by the length keeps only the direction to the head.
  const Vec2 toHead = toFloor.unapply(head.centre()) - centre;
  const float trailReach = bubble.cloud->centre().y + kTrailDistance;
  bubble.trail->setPosition(bubble.cloud->centre() + toHead * (trailReach / toHead.length()));
}

void HeadLayer::shrinkForQueue() {
  for (const Bubble& bubble : bubbles_) bubble.cloud->setScale(kQueueScale);
}

void HeadLayer::showThinkingPopup() {
  for (const Bubble& bubble : bubbles_) bubble.cloud->setScale(1);
}

Rect HeadLayer::bubbleBox() const {
  return toParent().apply(grown(shown().cloud->boundingBox(), -kRim));
}

void HeadLayer::showStep(const StepPicture& picture) {
  for (const Bubble& bubble : bubbles_) {
    bubble.step->setPicture(picture.name);
    if (picture.scale) bubble.step->setScale(*picture.scale);
  }
}

// Stopping the old shake and straightening the cloud first keeps shakes from piling up and leaves
// no tilt behind when the anger ends.
void HeadLayer::showMood(Mood mood) {
  for (const Bubble& bubble : bubbles_) {
    bubble.bar->setPicture(fillPicture(bubble.suffix, mood));
    bubble.cloud->stopAllActions();
    bubble.cloud->setRotation(0);
    if (mood == Mood::kAngry) bubble.cloud->run(forever(rotateTo(0.1, -1), rotateTo(0.1, 1)));
  }
}

void HeadLayer::showHeadCoins() {
  for (const Bubble& bubble : bubbles_) bubble.coinHolder->setOpacity(0);
  showGroup(false);
  frontHeadCoin_->setVisible(false);
}

void HeadLayer::hideHeadCoins() {
  frontHeadCoin_->setVisible(false);
  sideHeadCoin_->setVisible(false);
}

// Stopping first settles a raise that is still pending: at 30, raises of 20 and 10 in one tick
// drain from 50 and then from 60. The new duration is worked out from the value before the raise.
// In a lesson the bars are only stopped.
void HeadLayer::raisePatience(float percent) {
  stopPatience();
  if (isHintAvailable) return;
  drain(patience() + percent, secondsAfterRaise(patienceTime_, patience()));
}

void HeadLayer::stopPatience() {
  // A raise that has not shown yet must survive a pause or a resume in the same tick.
  const float left = std::exchange(unshownPatience_, std::nullopt).value_or(patience());
  for (const Bubble& bubble : bubbles_) {
    bubble.bar->stopAllActions();
    bubble.bar->setPercentage(left);
  }
}

// The reset runs on the front bar, the one patience() reads. stopAllActions removes it together
// with the drain, which is why stopPatience has to clear the value itself.
void HeadLayer::drain(float from, float seconds) {
  unshownPatience_ = from;
  for (const Bubble& bubble : bubbles_) bubble.bar->run(progressFromTo(seconds, from, 0));
  bubbles_[0].bar->run(call([this] { unshownPatience_.reset(); }));
}

}  // namespace wardrun
