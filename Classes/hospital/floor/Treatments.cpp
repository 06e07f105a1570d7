/*
 * Carries one treatment from the call to the patient's next step. A call puts a place in the
 * doctor's queue; begin() then checks the tool, marks chair and doctor busy, and either waits out
 * a timed animation or opens a mini-game that reports through miniGameDone(). Both ways end in
 * complete(), which frees the doctor before conclude() rewards the patient and moves it on. The
 * member station_ is set while a treatment runs, and delayed completions are actions on the
 * doctor, so cancel() can stop them there.
 */
#include "hospital/floor/Treatments.h"

#include "character/Character.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "frame/Translation.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"
#include "minigames/MiniGame.h"

namespace wardrun {
namespace {

constexpr float kQuickMedicineSeconds = 1;
constexpr float kPatienceGain = 10;

void addNoToolText(Floor& floor, Vec2 position) {
  const std::string text = floor.plan().translatesNoTool ? MultiLanguage("No Tool") : "No Tool";
  floor.add(label(text, {.size = 40, .outline = {kBlack, 2}}).at(position).scaled(0.5, 0).z(1000))
      ->run(sequence(popUpAndRise(), fadeOut(0.2), removeSelf()));
}

}  // namespace

// A busy chair gives null even when the patient's activity has a treatment, so begin() has to ask
// before it marks the chair.
const Treatment* Treatments::dueAt(const Station& station) const {
  return station.isChairBusy() ? nullptr
                               : floor_.plan().treatment(station.details().customerActivity);
}

float Treatments::secondsFor(const Treatment& timed) const {
  return timed.work == Work::kQuickMedicine ? kQuickMedicineSeconds
                                            : floor_.activitySeconds(timed.stationKind);
}

void Treatments::callDoctor(Station& station) {
  Vec2 place = station.spot().doctor;
  if (const auto offset = floor_.plan().doctorOffset) {
    place += offset(station.details().customerActivity, station.index(),
                    station.customer()->getWhichCharacter());
  }
  station.callDoctor();
  floor_.doctorQueue().addActionInQ({place, station.kind(), station.index()});
}

void Treatments::begin(Station& station) {
  // The booster may have finished the patient while she was on her way.
  if (!station.isDoctorCalled()) return;
  station.receiveDoctor();
  // Relies on a free chair and on an activity that the plan treats, for dueAt() gives null
  // otherwise.
  const Treatment& treatment = *dueAt(station);
  Character& doctor = floor_.doctor();
  // Nothing has been taken at this point: without the tool, the chair, station_ and the doctor's
  // readiness stay as they were.
  if (!floor_.storage().isHaveTool(treatment.tool)) {
    addNoToolText(floor_, doctor.position() + Vec2{0, 100});
    return;
  }
  floor_.storage().useTool(treatment.tool);

  Character& patient = *station.customer();
  // Set before the branches below, because openMiniGame() and animate() both read it.
  station_ = &station;
  station.setChairBusy(true);
  doctor.showCharacterAngle(kBackAngle);
  doctor.isCharReady = false;
  patient.hideHeadLayer();
  if (treatment.work == Work::kMiniGame) return openMiniGame(treatment, patient);

  const float seconds = secondsFor(treatment);
  animate(treatment, patient, seconds);
  doctor.run(after(seconds, [this] { complete(); }));
}

void Treatments::openMiniGame(const Treatment& treatment, const Character& patient) {
  SelectedCharacter = patient.getWhichCharacter();
  const FloorPlan& plan = floor_.plan();
  miniGame_ = floor_.add(createMiniGame(treatment.game, station_->kind(), station_->index())
                             .z(plan.miniGameZ)
                             .tagged(plan.miniGameTag));
}

void Treatments::animate(const Treatment& treatment, Character& patient, float seconds) {
  Character& doctor = floor_.doctor();
  switch (treatment.work) {
    case Work::kThermometer:
      doctor.Animation_FeverThermoMeter(seconds);
      patient.Animation_FeverThermoMeter(seconds);
      break;
    case Work::kIceBag:
      doctor.Animation_FeverGreenBag(seconds);
      patient.Animation_FeverGreenBag(seconds);
      break;
    case Work::kBloodPressure: {
      const FloorPlan::Cuff cuff =
          floor_.plan().cuff(station_->index(), patient.getWhichCharacter());
      doctor.showCharacterAngle(cuff.angle);
      Sprite& band = *doctor.pressureCuff();
      band.setScale(cuff.width, band.scale().y);
      // Round the patient's arm, which every build and bed puts somewhere else.
      band.setPosition(band.parent()->toLocal(patient.upperArmMiddle()));
      doctor.Animation_BloodPressureCheck(seconds);
      break;
    }
    case Work::kQuickMedicine:
    case Work::kMedicine: doctor.Animation_GiveMedicine(seconds); break;
    case Work::kInjection: doctor.Animation_Injection(seconds); break;
    // The X-ray comes on top of the scrubbing motion. releaseDoctor() hides it again, whatever the
    // treatment was.
    case Work::kXray: floor_.scenery().showXray(true); [[fallthrough]];
    case Work::kScrub: doctor.Animation_PlayActivity(); break;
    // Standing by has no motion, but begin() still lets its time run. A mini-game returns from
    // begin() before it gets here.
    case Work::kStandBy:
    case Work::kMiniGame: break;
  }
}

void Treatments::miniGameDone(int stationKind, int stationIndex) {
  // A report is dropped when no treatment runs, as after cancel(), or when it names another
  // station than the current one.
  if (!station_ || station_ != floor_.stations().find(stationKind, stationIndex)) return;
  const double settle = floor_.plan().miniGameSettleSeconds;
  if (settle == 0) return complete();
  floor_.doctor().run(after(settle, [this] { complete(); }));
}

void Treatments::cancel() {
  if (!station_) return;
  if (miniGame_) miniGame_->removeFromParent();
  // Stops a pending complete(), which would otherwise run with station_ already null.
  floor_.doctor().stopAllActions();
  station_->customer()->releasePose();
  releaseDoctor();
}

void Treatments::complete() {
  // Held in a local, because releaseDoctor() clears station_.
  Station& station = *station_;
  releaseDoctor();
  floor_.lesson().advance();
  conclude(station, *station.customer());
}

void Treatments::releaseDoctor() {
  station_ = nullptr;
  floor_.scenery().showXray(false);
  floor_.doctor().isCharReady = true;
  floor_.doctor().autoComplete();
}

void Treatments::conclude(Station& station, Character& patient) {
  const FloorPlan& plan = floor_.plan();
  station.setChairBusy(false);
  patient.Inc_CharProgress_By(kPatienceGain);
  // The patient still names the step just done, as eraseActivity() comes later. A step that
  // countsAs() maps to nothing raises the progress but brings no counts, coins or tip.
  if (const std::optional<int> activity = plan.countsAs(patient.getNextProcess())) {
    plan.data.IncCurrentLevelDoneActivityCount(*activity);
    plan.data.incGlobalCompleteActivityCount(*activity);
    patient.IncEarnCoinBy();
    patient.IncTipBy();
    patient.giveAppriciationCoin();
  }
  patient.eraseActivity();

  // Now this is the step that follows. If it is treated at the same kind of station, the patient
  // keeps the chair and isCharReady stays false; otherwise the station's activity is reset to
  // kNoStep.
  const int next = patient.getNextProcess();
  const Treatment* following = plan.treatment(next);
  const bool stays = following && following->stationKind == station.kind();
  patient.isCharReady = !stays;
  station.setCustomerActivity(stays ? next : kNoStep);
  if (next == kNoStep) {
    station.emptyChair();
    patient.showCharacterAngle(kFrontAngle);
    floor_.cashier().summon(patient);
  } else {
    patient.showNextActivity();
    patient.showHeadLayer();
  }
}

}  // namespace wardrun
