/*
 * Holds one person's steps and state, and passes the floor's orders on to the figure, walker, head
 * layer and bill. Each update settles the mood, then ticks the figure and the walker, and last
 * takes the drawing order from the walker's row. A walk ends in CharacterWalkEnd, which stores the
 * station, poses a patient, tells the floor and then shows the bubble. Staff have no head layer,
 * so head_ is null for them and most methods that touch it test it first.
 */
#include "character/Character.h"

#include <array>
#include <utility>

#include "character/Arrivals.h"
#include "character/Figure.h"
#include "character/HeadLayer.h"
#include "character/PatientRules.h"
#include "character/Walker.h"
#include "engine/Random.h"
#include "frame/DailyCounters.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"

namespace wardrun {
namespace {

constexpr int kHeadLayerZ = 20;
constexpr double kGestureInterval = 10;
// Arriving at this kind takes a patient out of sight: it is the general hospital's cabin and the
// surgery's exit.
constexpr int kOutOfSightKind = 9;
// A patient's stay ends in a walk, which on these floors sets out down or to a side and turns up
// later; the doctor's may set out any way.
constexpr int kPatientsWalkingAngles[] = {kFrontAngle, kLeftAngle};
constexpr int kWalkingAngles[] = {kFrontAngle, kBackAngle, kLeftAngle};

}  // namespace

Build<Character> Character::createWithScene(std::shared_ptr<const Graph> graph, int kind,
                                            std::vector<int> steps) {
  const CharacterType type = kind == kDoctorKind ? CharacterType::kDoctor : getRandomCharacter();
  return make<Character>(std::move(graph), type, std::move(steps));
}

// Members are initialised in the order of their declaration, and figure_ must stay declared ahead
// of walker_, whose construction dereferences it.
Character::Character(std::shared_ptr<const Graph> graph, CharacterType type, std::vector<int> steps)
    : type_(type),
      activityList_(std::move(steps)),
      figure_(std::make_unique<Figure>(*this, type)),
      walker_(std::make_unique<Walker>(*this, *figure_, std::move(graph))) {
  // By now `steps` has been moved from, so the patience is worked out from activityList_.
  if (isPatient(type)) {
    head_ = add(make<HeadLayer>(getCharacterPatience(activityList_)).z(kHeadLayerZ));
  }
  // This comes after the head layer is added, so that the head follows the first angle too.
  showCharacterAngle(kFrontAngle);
  figure_->expect(walkingAngles());
  figure_->idle();
  scheduleUpdate();
  schedule("gesture", kGestureInterval, [this] { Animation_Random(); });
}

// Defined here because the unique_ptr members need Figure and Walker to be complete types when
// they delete them.
Character::~Character() = default;

void Character::update(float /*seconds*/) {
  // The old mood goes into moodAt along with the patience. The head and the figure are told only
  // when the result differs, not on every update.
  if (const Mood mood = moodAt(getCharacterPercentage(), mood_); mood != mood_) {
    mood_ = mood;
    head_->showMood(mood);
    figure_->showMood(mood);
  }
  figure_->tick();
  walker_->tick();
  // Whoever stands lower on the screen is drawn in front.
  setZ(walker_->row());
}

// Steps and walking.

int Character::getNextProcess() const {
  return activityList_.empty() ? kNoStep : activityList_.front();
}

// Erasing from an empty vector would be undefined, hence the test; with no steps left the call
// does nothing.
void Character::eraseActivity() {
  if (!activityList_.empty()) activityList_.erase(activityList_.begin());
}

void Character::setLastWalkPOS(Vec2 position) {
  walker_->startNextFrom(position);
}

void Character::moveToward(Vec2 walkPoint, Vec2 finalPosition, int stationKind, int stationIndex) {
  walker_->moveToward({walkPoint, finalPosition, stationKind, stationIndex});
  // The walk may have ended at once, and another begun from its end.
  const std::optional<Destination> going = walker_->destination();
  // From here on the station is read from the running walk and not from the arguments, since the
  // two may differ.
  if (!going) return;
  std::vector<int> angles = walker_->anglesAhead();
  if (const std::optional<int> seated = settledAngle(going->stationKind, going->stationIndex)) {
    angles.push_back(*seated);
  }
  figure_->expect(angles);
}

bool Character::isWalking() const {
  return walker_->destination().has_value();
}

std::optional<Destination> Character::destination() const {
  return walker_->destination();
}

void Character::interruptWalk() {
  walker_->interrupt();
  figure_->expect(walkingAngles());
}

// The station is stored first, because settleIn, the side of the bubble and the bonus position all
// read it from the fields.
void Character::CharacterWalkEnd(int stationKind, int stationIndex) {
  stationKind_ = stationKind;
  stationIndex_ = stationIndex;
  if (isPatient(type_)) settleIn();
  figure_->expect(walkingAngles());

  // The floor may remove this character in its callback, so the weak reference is tested before
  // any member is read again. The callback may also change the station, which is why the field is
  // compared and not the argument.
  const Weak<Character> stillThere(this);
  if (auto* floor = ancestor<CharacterFloor>()) floor->CharacterReachCallback(*this);
  if (stillThere && stationKind_ != kOutOfSightKind) showHeadLayer();
}

std::span<const int> Character::walkingAngles() const {
  if (isPatient(type_)) return kPatientsWalkingAngles;
  return kWalkingAngles;
}

// Gives nothing for staff and for a place without a pose of its own, so moveToward then expects
// only the angles of the walk.
std::optional<int> Character::settledAngle(int stationKind, int stationIndex) const {
  if (!isPatient(type_)) return std::nullopt;
  const Place place = placeOf(stationKind);
  if (place == Place::kElsewhere) return std::nullopt;
  return angleAt(place, stationIndex);
}

// At kElsewhere nothing changes, not even isCharReady. Elsewhere a patient stays ready only in a
// waiting chair. The step is kept there and at the cash counter, and dropped at a chair, couch or
// bed.
void Character::settleIn() {
  const Place place = placeOf(stationKind_);
  if (place == Place::kElsewhere) return;
  showCharacterAngle(angleAt(place, stationIndex_));
  isCharReady = place == Place::kWaitingChair;
  if (place == Place::kCashCounter) {
    head_->showStep({"CharPopup_Coin.png", 0.8});
    head_->shrinkForQueue();
  } else if (place != Place::kWaitingChair) {
    eraseActivity();  // the step that asked for this station
  }
}

// Looks and the thought bubble.

void Character::showCharacterAngle(int angle) {
  figure_->showAngle(angle);
  if (!head_) return;
  // The angle is read back from the figure, so the head goes by what the figure reports and not by
  // what was asked.
  head_->follow(type_, figure_->angle());
  keepBubbleClear();
}

Rect Character::tapArea() const {
  return toParent().apply(figure_->box());
}

// Here the point is brought into the character's own space, whereas tapArea takes the box out to
// the parent's.
bool Character::isTapped(Vec2 onScreen) const {
  return figure_->box().contains(toLocal(onScreen));
}

void Character::enableGlow() {
  figure_->setGlowing(true);
}

void Character::disableGlow() {
  figure_->setGlowing(false);
}

bool Character::isGlowing() const {
  return figure_->isGlowing();
}

// The flag is cleared first, as keepBubbleClear does nothing while it is set. The bubble gets its
// scale and side before a place is sought for it. With no steps left showNextActivity changes
// nothing, so a coin set by settleIn at the counter stays.
void Character::showHeadLayer() {
  isHeadLayerHidden_ = false;
  if (!head_) return;
  Sound_ThinkingPopup();
  showNextActivity();
  head_->setScale(1);
  head_->changeHeadLayer(hasSideBubble(stationKind_));
  keepBubbleClear();
}

// The patient's own torso joins the floor's obstacles, while the head is passed separately. All
// boxes are in the parent's space.
void Character::keepBubbleClear() {
  const auto* floor = ancestor<CharacterFloor>();
  if (!floor || !head_ || isHeadLayerHidden_) return;
  std::vector<Rect> obstacles = floor->bubbleObstacles(*this);
  obstacles.push_back(toParent().apply(figure_->torsoBox()));
  head_->keepClear(headBox(), obstacles);
}

std::optional<Rect> Character::bubbleBox() const {
  if (!head_ || isHeadLayerHidden_) return std::nullopt;
  return toParent().apply(head_->bubbleBox());
}

Vec2 Character::upperArmMiddle() const {
  return figure_->upperArmMiddle();
}

Rect Character::headBox() const {
  return toParent().apply(figure_->headBox());
}

// The flag is set for staff as well, and so also holds back the doctor's random gestures.
void Character::hideHeadLayer() {
  isHeadLayerHidden_ = true;
  if (head_) head_->setScale(0);
}

void Character::showThinkingPopup() {
  if (head_) head_->showThinkingPopup();
}

void Character::showNextActivity() {
  if (head_ && !activityList_.empty()) head_->showStep(getPopupImage(getNextProcess()));
}

void Character::showHeadCoins() {
  if (head_) head_->showHeadCoins();
}

void Character::hideHeadCoins() {
  if (head_) head_->hideHeadCoins();
}

// Patience and coins.

float Character::getCharacterPercentage() const {
  return head_ ? head_->patience() : kFullPatience;
}

void Character::Inc_CharProgress_By(float percent) {
  if (!head_) return;
  AppriciationOK();
  head_->raisePatience(percent);
}

void Character::pauseProgress() {
  if (head_) head_->stopPatience();
}

void Character::IncEarnCoinBy() {
  if (isPatient(type_)) bill_.chargeActivity(getNextProcess(), getCharacterPercentage());
}

void Character::IncTipBy() {
  if (isPatient(type_)) bill_.addTip(std::array{getNextProcess()}, getCharacterPercentage());
}

void Character::IncAllEarnCoinBy() {
  if (isPatient(type_)) bill_.charge(paidSteps(activityList_), getCharacterPercentage());
}

void Character::IncAllTipBy() {
  if (isPatient(type_)) bill_.addTip(paidSteps(activityList_), getCharacterPercentage());
}

// An empty result means the service was not quick. A bonus of 0 still counts as a quick service,
// though payBonus then pays nothing.
void Character::checkQuickAction() {
  if (!isPatient(type_)) return;
  if (const std::optional<int> bonus =
          bill_.quickBonus(getNextProcess(), getCharacterPercentage())) {
    payBonus(*bonus, CharacterFloor::kQuickWord);
    incAchievment(kQuickServices, 1);
  }
}

void Character::giveAppriciationCoin() {
  if (!isPatient(type_)) return;
  const bool inBed = placeOf(stationKind_) == Place::kBed;
  payBonus(bill_.appreciationBonus(getNextProcess(), getCharacterPercentage()),
           inBed ? CharacterFloor::kQuickWord : CharacterFloor::kAnyWord);
}

// Less than one coin is neither paid nor announced. For a patient at {400, 300} in bed 0 the
// offset {-50, 50} puts the announcement at {350, 350}.
void Character::payBonus(int coins, int word) {
  auto* floor = ancestor<CharacterFloor>();
  if (coins < 1 || !floor) return;
  floor->AddAppriciationCoin(coins, position() + bonusOffset(placeOf(stationKind_), stationIndex_),
                             word);
}

// Animations.

void Character::Animation_Idle() {
  figure_->idle();
}

// The cast needs the Gesture values to run from 0 without gaps and kGestureCount to match them;
// both change together when a gesture is added.
void Character::Animation_Random() {
  if (isWalking() || isHeadLayerHidden_) return;
  playGesture(static_cast<Gesture>(randomBelow(kGestureCount)));
}

void Character::playGesture(Gesture gesture) {
  figure_->gesture(gesture);
}

void Character::Animation_ToolPick() {
  figure_->holdArmsForward({View::kBack, View::kFront}, getToolPickSpeedOfDoctor());
}

void Character::Animation_GiveMedicine(float seconds) {
  figure_->holdArmsForward({View::kBack}, seconds);
}

void Character::Animation_Injection(float seconds) {
  Animation_GiveMedicine(seconds);
}

void Character::Animation_BloodPressureCheck(float seconds) {
  figure_->pumpCuff(seconds);
}

void Character::Animation_FeverThermoMeter(float seconds) {
  figure_->holdArmsForward({View::kBack, View::kFront}, seconds);
  figure_->showProp(Slot::kThermometer, seconds);
}

void Character::Animation_FeverGreenBag(float seconds) {
  figure_->holdArmsForward({View::kBack, View::kFront}, seconds);
  figure_->showProp(Slot::kIceBag, seconds);
}

void Character::Animation_PlayActivity() {
  figure_->work();
}

void Character::Animation_ComputerBtnPress() {
  figure_->pressButton();
}

Sprite* Character::pressureCuff() const {
  return figure_->pressureCuff();
}

// The idle starts only when nobody is walking, so that it does not take the place of a walk.
void Character::releasePose() {
  figure_->letGo();
  if (!isWalking()) figure_->idle();
}

void Character::autoComplete() {
  if (type_ != CharacterType::kDoctor || isWalking()) return;
  releasePose();
  showCharacterAngle(kFrontAngle);
}

}  // namespace wardrun
