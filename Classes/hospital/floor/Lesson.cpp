/*
 * Turns the first patient's activity list into a queue of tap instructions and leads the player
 * through it under a hint overlay. begin() fills the queue but shows no hint; the first advance()
 * does that. From then on admits() takes the one expected tap, and advance() must follow to bring
 * up the next hint.
 */
#include "hospital/floor/Lesson.h"

#include <algorithm>
#include <utility>

#include "character/Character.h"
#include "frame/Translation.h"
#include "hospital/CommonPlayAreaTopPanel.h"
#include "hospital/LevelSetup.h"
#include "hospital/floor/Floor.h"
#include "hospital/floor/WalkThroughHint.h"

namespace wardrun {

void Lesson::begin(Character& patient) {
  const LessonPlan& plan = floor_.plan().lesson;
  hintOverlay_ = floor_.add(make<WalkThroughHint>().z(plan.z).tagged(WalkThroughHint::kTag));
  instructions_.push_back({plan.patient, MultiLanguage("Tap on the patient"), &patient});
  for (const int step : patient.activityList()) {
    // The lesson then ends early, and the player goes on alone.
    if (!addInstructions(step)) return;
  }
  instructions_.push_back(
      {plan.computer, "Take the coins & check out the patient", &floor_.cashier().computer()});
}

bool Lesson::addInstructions(int step) {
  const FloorPlan& plan = floor_.plan();
  const auto row = std::ranges::find(plan.lesson.rows, step, &HintRow::step);
  if (row == plan.lesson.rows.end()) return false;

  const Node* station = floor_.stations().find(plan.stationKindFor(step), 0);
  // A step with a way back takes two taps, first the tool and then the station. One plain step and
  // one such step give 1 + 1 + 2 + 1 = 5 instructions.
  if (row->back) {
    instructions_.push_back(
        {row->hole, MultiLanguage(row->text), &floor_.tools().tool(plan.treatment(step)->tool)});
    instructions_.push_back({*row->back, "Come back to the patient", station});
  } else {
    instructions_.push_back({row->hole, MultiLanguage(row->text), station});
  }
  return true;
}

const Lesson::Instruction* Lesson::pending() const {
  return hasBegun() && current_ >= 0 && !isHintObjectTap_ ? &instructions_[current_] : nullptr;
}

bool Lesson::admits(const Node* target) {
  if (!isHintAvailable) return true;
  if (!pending() || pending()->target != target) return false;
  // From here pending() is null, so further taps are refused until advance() or repeat() clears
  // the flag.
  isHintObjectTap_ = true;
  if (floor_.plan().lesson.hidesBetweenSteps) hintOverlay_->HideHint();
  return true;
}

void Lesson::advance() {
  if (!hasBegun()) return;
  // current_ starts at -1, so with 5 instructions the sixth call raises it to 5 and ends the
  // lesson.
  if (++current_ == std::ssize(instructions_)) return end();
  repeat();
}

void Lesson::repeat() {
  if (!hasBegun()) return;
  isHintObjectTap_ = false;
  hintOverlay_->ShowHint(instructions_[current_].hole, instructions_[current_].text);
}

void Lesson::end() {
  if (!hasBegun()) return;
  // Clearing the pointer makes hasBegun() false, so a delayed advance() from a room does nothing.
  std::exchange(hintOverlay_, nullptr)->removeFromParent();
  isHintAvailable = false;
  setHintDone(SelectedHintActivity);
  floor_.topPanel().ActivateTopPanel();
  for (Character* patient : floor_.patients().all()) patient->Inc_CharProgress_By(0);
}

}  // namespace wardrun
