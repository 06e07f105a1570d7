/*
 * Polls the floor until no patient is left or due, then judges the level after a pause. Breaking
 * certain goals cuts this short with a failure. Both ways end in showResult(), which marks the
 * level as over.
 */
#include "hospital/floor/Referee.h"

#include "engine/Actions.h"
#include "engine/Audio.h"
#include "frame/Progress.h"
#include "frame/Translation.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/FailPopup.h"
#include "hospital/LevelSetup.h"
#include "hospital/SuccessPopup.h"
#include "hospital/floor/Floor.h"

namespace wardrun {
namespace {

constexpr char kCheckTimer[] = "checkLevelDone";
// Long enough for the last coins to reach the bar.
constexpr double kResultDelay = 3;

}  // namespace

void Referee::start() {
  floor_.schedule(kCheckTimer, 0.5, [this] { checkLevelDone(); });
}

void Referee::noteTimeOver() {
  levelRunning_ = false;
  floor_.patients().endArrivals();
  floor_.scenery().ShopOpenCloseAction(false);
}

void Referee::notePatientLost() {
  // A second patient may be lost within this second; the later call then finds over_ set and adds
  // no popup.
  if (LevelGoalSelected == kGoalLoseNoPatient) floor_.run(after(1, [this] { failAtOnce(); }));
}

void Referee::noteToolThrownAway() {
  if (LevelGoalSelected == kGoalKeepTools) failAtOnce();
}

void Referee::checkLevelDone() {
  const Patients& patients = floor_.patients();
  // While the clock runs, an empty floor is not enough: with 6 of 8 patients generated, the check
  // goes on. Once time is over, only those still present count.
  const bool moreToCome =
      levelRunning_ && patients.generatedCount() < floor_.topPanel().customerTarget();
  if (moreToCome || !patients.all().empty()) return;
  // Noted before the pause, because the clock is stopped only in levelDone() and may run out until
  // then.
  emptiedInTime_ = levelRunning_;
  floor_.unschedule(kCheckTimer);
  floor_.scheduleOnce("levelDone", kResultDelay, [this] { levelDone(); });
}

void Referee::levelDone() {
  floor_.topPanel().stopTimer();
  audio().stopMusic();
  const bool hasStar = getCurLevel_GetStar() >= 1;
  if (!hasStar) setGoalFailMSG(MultiLanguage("Sorry!! You failed to earn 1 star."));
  if (hasStar && isGoalMet()) {
    showResult(make<SuccessPopup>());
  } else {
    showResult(make<FailPopup>());
  }
}

bool Referee::isGoalMet() const {
  const HospitalData& hospital = floor_.plan().data;
  switch (LevelGoalSelected) {
    case kGoalLoseNoPatient:
      return !floor_.plan().needsEveryPatient || floor_.topPanel().checkIsAllCustomerServed();
    case kGoalRepeatActivity:
      return hospital.getCurrentLevelDoneActivityCount(hospital.getActivityTargetName()) ==
             hospital.getActivityTargetCount();
    case kGoalFinishInTime: return emptiedInTime_;
    // kGoalKeepTools needs no test here, as noteToolThrownAway() fails the level at once.
    default: return true;
  }
}

void Referee::failAtOnce() {
  if (over_) return;
  // The check is scheduled on the floor, and so is a verdict that waits out its delay; either
  // could otherwise still follow this failure.
  floor_.unscheduleAll();
  floor_.treatments().cancel();
  floor_.topPanel().stopTimer();
  showResult(make<FailPopup>());
}

void Referee::showResult(Build<Node> popup) {
  over_ = true;
  floor_.add(std::move(popup).z(kLevelPopupZ).tagged(kResultPopupTag));
}

}  // namespace wardrun
