/*
 * Runs a level from its plan. The constructor finishes the building, waits, opens the shop board
 * and leads to `StartView`, which sets the doctor's queue, the arrivals and the referee going.
 * From then on a tap passes the lesson before it is acted on, and the end of a walk comes back
 * through `CharacterReachCallback`, which hands the character to the tools, the cashier, a
 * treatment or a station. The parts are members built in the header's order, so code that runs
 * during building can use only those declared earlier.
 */
#include "hospital/floor/Floor.h"

#include "character/Character.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/TileMap.h"
#include "frame/Progress.h"
#include "frame/Sounds.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/LevelSetup.h"
#include "hospital/PauseScreen.h"
#include "hospital/floor/Signs.h"
#include "hospital/floor/Taps.h"

namespace wardrun {
namespace {

constexpr double kSecondsBeforeBoard = 3;
constexpr double kSecondsAfterBoard = 1;
constexpr int kExtraTimePercent = 20;

std::shared_ptr<const Graph> loadGraph(std::string_view name) {
  const TileMap map = loadTileMap(name);
  // Without its map the level can still be played, though people walk through the furniture.
  if (map.columns() == 0) return Graph::createOpen();
  return Graph::createWithScene(map, map.layer("Background"));
}

}  // namespace

Floor::Floor(const FloorPlan& plan)
    : Screen("wardrun : " + std::string(plan.name), Touches::kShared),
      plan_(plan),
      graph_(loadGraph(plan.map)),
      pauseButton_(add(
          sprite("CommonPuase.png").at(plan.pauseButton.position).z(plan.pauseButton.z).still())),
      doctor_(addCharacter(Character::kDoctorKind, {}, kDoctorTag, plan.doctorHome)) {
  doctor_->setCharacterAT(plan.cashier.kind);
  for (int activity = kFirstActivity; activity <= kLastActivity; ++activity) {
    // The counts belong to the hospital's data, which outlives this floor, so each one goes back
    // to zero before play.
    plan.data.setCurrentLevelDoneActivityCount(activity, 0);
  }
  if (!plan.takesTapsBeforeOpening) DisableTouch();
  // The board starts to open after 3 seconds and `StartView` follows 1 second after its callback,
  // so play begins 4 seconds in at the earliest.
  run(after(kSecondsBeforeBoard, [this] {
    scenery_.ShopOpenCloseAction(
        true, [this] { scheduleOnce("StartView", kSecondsAfterBoard, [this] { StartView(); }); });
  }));
  scheduleUpdate();
  PlayAreaMusic(plan.data.table().id);
}

// Called as the initialiser of `playAreaTopPanel_`, before the doctor, patients, lesson and
// referee are built, so it must not use them.
CommonPlayAreaTopPanel* Floor::addTopPanel() {
  if (getPowerUpGoingToUse() == kExtraTime) {
    // Multiplying before dividing keeps the whole-number result right: 95 seconds gain 1900 / 100
    // = 19, where 95 / 100 would give nothing. The total itself is raised, so the timer below is
    // set from 114 seconds, as 1 and 54.
    LevelTotalSeconds += LevelTotalSeconds * kExtraTimePercent / 100;
  }
  CommonPlayAreaTopPanel* panel = add(make<CommonPlayAreaTopPanel>().z(plan_.topPanelZ));
  panel->setTimer(LevelTotalSeconds / 60, LevelTotalSeconds % 60);
  panel->setCustomerTarget(LevelTotalPatientCount);
  panel->setCoinTarget(LevelCoinTarget);
  if (plan_.data.table().id == kGeneral) {
    logDebug("Level Time TotalSec : {}", LevelTotalSeconds);
    logDebug("Level Time MIN : {}", LevelTotalSeconds / 60);
    logDebug("Level Time SEC : {}", LevelTotalSeconds % 60);
    logDebug("Level Customer : {}", LevelTotalPatientCount);
    logDebug("Level CoinTarget : {}", LevelCoinTarget);
  }
  return panel;
}

Character* Floor::addCharacter(int kind, std::vector<int> steps, int tag, Vec2 position) {
  Character* character =
      add(Character::createWithScene(graph_, kind, std::move(steps)).at(position).z(1).tagged(tag));
  character->setLastWalkPOS(position);
  return character;
}

float Floor::activitySeconds(int stationKind) const {
  return plan_.data.getChairActivityTime(plan_.data.stationType(stationKind));
}

void Floor::StartView() {
  EnableTouch();
  removeAllUnlockRays(*this);
  // Polls five times a second. A job given while she is busy stays queued and starts within about
  // 0.2 seconds of her being free.
  schedule("playDoctor", 0.2, [this] { doctorQueue_.playDoctor(); });
  patients_.startArrivals();
  referee_.start();
  if (!isHintAvailable) playAreaTopPanel_->ActivateTopPanel();
}

bool Floor::onTouchesBegan(Vec2 point) {
  const Target target = targetAt(*this, point);
  if (lesson_.admits(target.node)) actOnTap(*this, target);
  return false;
}

void Floor::CharacterReachCallback(Character& character) {
  const int kind = character.getCharacterAT();
  const int index = character.getCharacterChairIndex();
  // The doctor is told from the patients by address, not by tag or kind.
  if (&character == doctor_) {
    doctorArrived(kind, index);
  } else {
    patientArrived(character, kind, index);
  }
}

void Floor::doctorArrived(int kind, int index) {
  // She starts nothing, least of all a mini-game, behind the result of a level failed at once.
  if (referee_.isOver()) return;
  if (kind == kToolTable) {
    tools_.pickUp(index);
  } else if (kind == plan_.cashier.kind) {
    cashier_.receiveDoctor();
  } else {
    // Any kind but the tool table and the cashier has to name a station on this floor, because the
    // result of `find` is dereferenced directly.
    treatments_.begin(*stations_.find(kind, index));
  }
}

void Floor::patientArrived(Character& patient, int kind, int index) {
  if (kind == plan_.exitKind) {
    patient.removeFromParent();
    lesson_.end();
  } else if (Station* station = stations_.find(kind, index)) {
    station->receive(patient);
    // A neighbour's bubble may hang where the newcomer's face now is.
    for (const Station* other : stations_.all()) {
      if (other != station && other->customer()) other->customer()->keepBubbleClear();
    }
    // A room visit has its own `hintDelay` in the plan, so arriving there does not move the lesson
    // on.
    if (kind != plan_.rooms.kind) lesson_.advance();
  }
}

void Floor::AddAppriciationCoin(int coins, Vec2 position, int word) {
  playAreaTopPanel_->AddAppriciationCoin(coins, position, word);
}

std::vector<Rect> Floor::bubbleObstacles(const Character& patient) const {
  std::vector<Rect> boxes;
  const auto keepClear = [&boxes](const Node& node) {
    if (node.shows()) boxes.push_back(node.boundingBox());
  };
  keepClear(playAreaTopPanel_->strip());
  keepClear(storage_.panel());
  keepClear(scenery_.shopBoard());
  keepClear(*pauseButton_);
  keepClear(booster_.button());
  for (int index = 0; index < tools_.count(); ++index) keepClear(tools_.tool(index));
  for (const Station* station : stations_.all()) {
    const Character* other = station->customer();
    // Someone still walking has no settled place to keep clear of.
    if (!other || other == &patient || other->isWalking()) continue;
    boxes.push_back(other->headBox());
    if (const std::optional<Rect> bubble = other->bubbleBox()) boxes.push_back(*bubble);
  }
  // Those waiting at the cashier are gathered from the list of patients, and only their bubbles
  // count, not their heads.
  for (const Character* other : patients_.all()) {
    if (other == &patient || !cashier_.isWaiting(*other)) continue;
    if (const std::optional<Rect> bubble = other->bubbleBox()) boxes.push_back(*bubble);
  }
  return boxes;
}

void Floor::ActivityDoneCallBack(int stationKind, int stationIndex) {
  treatments_.miniGameDone(stationKind, stationIndex);
}

void Floor::PauseAllActivity() {
  // Must come before the popup is added: `setPaused` goes through the nodes present now, and would
  // pause the popup too.
  setPaused(true);
  audio().pauseMusic();
  add(make<PauseScreen>().z(kLevelPopupZ).tagged(kPausePopupTag));
}

void Floor::ResumeAllActivity() {
  setPaused(false);
  // Each bar starts again from where it stood, at its patient's own pace.
  for (Character* patient : patients_.all()) patient->Inc_CharProgress_By(0);
  audio().resumeMusic();
}

// Patience bars, dials and flying coins all lie deeper than the floor's own children.
void Floor::setPaused(bool paused) {
  forEachInDrawOrder([paused](Node& node) { paused ? node.pause() : node.resume(); });
  booster_.setPaused(paused);
}

}  // namespace wardrun
