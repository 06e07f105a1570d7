/*
 * Runs the cyclone's round as a timetable. autoCompleteCustomer finishes the patients at once and
 * then books a visit for each of them as actions on the floor; a visit moves the cyclone, shows
 * the sparkle and sends the patient to the cashier. Arrivals stay on hold from the start until
 * putAway, so that nobody joins while the round is under way. The howl is a looped effect whose
 * handle is kept in soundSFX_.
 */
#include "hospital/floor/Booster.h"

#include "character/Character.h"
#include "engine/Audio.h"
#include "engine/Particles.h"
#include "frame/CustomActions.h"
#include "frame/Progress.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/Signs.h"

namespace wardrun {
namespace {

constexpr Vec2 kParked{100000, 100000};
constexpr int kCycloneZ = 150;
constexpr int kCycloneFrames = 6;
constexpr double kSecondsPerPatient = 0.7;

ActionPtr whirl() {
  std::vector<std::string> frames;
  for (int frame = 1; frame <= kCycloneFrames; ++frame) {
    frames.push_back(numbered("Cyclone_{}.png", frame));
  }
  return forever(animate(std::move(frames), 0.2));
}

}  // namespace

Booster::Booster(Floor& floor) : floor_(floor), soundSFX_(Audio::kNoEffect) {
  const auto [position, z] = floor.plan().boosterButton;
  // Without the power-up the button still exists, at scale 0, so button() can be called on every
  // floor.
  const float scale = getPowerUpGoingToUse() == kAutoComplete ? 1 : 0;
  button_ = floor.add(sprite("BoosterBtn.png").at(position).scaled(scale).z(z));
  button_->add(sprite("RecomRaysPlayArea.png").at(button_->centre()).scaled(0.8).z(-1))
      ->run(forever(rotateBy(1, 30)));
  cyclone_ =
      floor.add(sprite("Cyclone_1.png").at(kParked).anchored(kFoot).scaled(0.7, 0).z(kCycloneZ));
}

Booster::~Booster() {
  setHowling(false);
}

void Booster::autoCompleteCustomer() {
  floor_.patients().holdArrivals(true);
  floor_.treatments().cancel();
  cyclone_->setPosition(button_->position());
  cyclone_->run(whirl());
  cyclone_->run(backOut(scaleTo(0.5, 1)));
  setHowling(true);

  // With three patients to serve, the visits start at the lead time and 0.7 and 1.4 seconds after
  // it, and the cyclone goes home at 2.1.
  double wait = floor_.plan().boosterLeadSeconds;
  for (Character* patient : floor_.patients().all()) {
    if (patient->getNextProcess() == kNoStep || floor_.patients().isLeaving(*patient)) continue;
    finishActivities(*patient);
    visit(*patient, wait);
    wait += kSecondsPerPatient;
  }
  floor_.run(after(wait, [this] { putAway(); }));
}

void Booster::finishActivities(Character& patient) {
  if (patient.isWalking()) patient.interruptWalk();
  if (Station* station = floor_.stations().heldBy(patient)) {
    // Jobs queued for the station are dropped, or the doctor would come to treat a patient who has
    // left it.
    floor_.doctorQueue().dropJobsAt(station->kind(), station->index());
    station->evict(patient);
  }
  // What it finishes is paid for, but done by nobody: it counts for no goal.
  patient.disableGlow();
  patient.Inc_CharProgress_By(100);
  patient.IncAllEarnCoinBy();
  patient.IncAllTipBy();
  patient.showThinkingPopup();
  patient.isCharReady = true;
  patient.eraseAllActivity();
}

// The steps run on the floor, so each must see that its patient is still there.
void Booster::visit(Character& patient, double wait) {
  const auto with = [guest = Weak(&patient)](auto step) {
    return [guest, step] {
      if (guest) step(*guest.get());
    };
  };
  // The waits add up: move at 0, sparkle at 0.5, summons at 1 second. The next visit starts at
  // 0.7, so the cyclone is already moving on when this patient sets out.
  floor_.run(sequence(
      after(wait, with([this](Character& guest) { cyclone_->run(moveTo(0.5, guest.position())); })),
      after(0.5, with([this](Character& guest) { sparkle(guest); })),
      after(0.5, with([this](Character& guest) { floor_.cashier().summon(guest); }))));
}

void Booster::sparkle(const Character& patient) {
  const bool lies = patient.getCharacterAT() == floor_.plan().bedKind;
  const Vec2 offset =
      lies ? Vec2{patient.getCharacterChairIndex() == 1 ? 50 : -50, 20} : Vec2{0, 50};
  floor_.add(particles(lies ? "MagicParticleSleep.plist" : "MagicParticleStand.plist")
                 .at(patient.position() + offset)
                 .z(kCycloneZ));
  audio().playEffect("tornado_sparkle.mp3");
}

void Booster::putAway() {
  floor_.patients().holdArrivals(false);
  if (floor_.doctorQueue().isDoctorFree()) floor_.doctor().autoComplete();
  cyclone_->stopAllActions();
  cyclone_->run(sequence(together(moveTo(0.5, button_->position()), scaleTo(1, 0)), place(kParked),
                         call([this] {
                           // The button is not shown again, which keeps isAvailable false for the
                           // rest of the level.
                           button_->setVisible(false);
                           setHowling(false);
                         })));
}

void Booster::setPaused(bool paused) {
  setHowling(!paused && cyclone_->isBusy());
}

void Booster::setHowling(bool howling) {
  // The old loop stops before a new one starts, so a repeated call does not leave two howls
  // running.
  if (soundSFX_ != Audio::kNoEffect) audio().stopEffect(soundSFX_);
  soundSFX_ = howling ? audio().playEffect("tornado.mp3", true) : Audio::kNoEffect;
}

}  // namespace wardrun
