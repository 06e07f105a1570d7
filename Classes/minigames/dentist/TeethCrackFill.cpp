/*
 * Leads the player through a fixed chain in which phase_ decides what a tap may do. Start_Vocal()
 * brings in the scraper, scrape() cleans both cracks, Call2ndTool() offers the filling tool, and
 * fill() runs the bar and then the frames before finish(). Each step is started by the end of an
 * earlier action, and taps during kBusy do nothing.
 */
#include "minigames/dentist/TeethCrackFill.h"

#include "frame/CustomActions.h"

namespace wardrun {
namespace {

// Measured within the filling tool, as the line and the bar are its children.
constexpr Vec2 kBelowNozzle{24, -121};
constexpr BarShape kFromTheTop{.midpoint = {0.5, 1}, .changeRate = {0, 1}};
constexpr int kFillFrames = 11;

ActionPtr scratch() {
  // The strokes cancel out, so the tool ends where it began, after 2 x 0.3 = 0.6 s.
  return repeat(2, moveBy(0.15, {0, -25}), moveBy(0.15, {0, 25}));
}

// The sound of the scraping goes with the crack that is being cleaned.
ActionPtr cleaning(double wait) {
  return sequence(delay(wait), together(fadeOut(0.45), SoundAction("sharp tool.mp3", 0.45)));
}

ActionPtr fillAnimation() {
  std::vector<std::string> frames;
  for (int number = 1; number <= kFillFrames; ++number)
    frames.push_back(nthPicture("Fill_Frame_", number));
  return animate(std::move(frames), 0.12);
}

}  // namespace

TeethCrackFill::TeethCrackFill(const MiniGameCard& card) : SpecialistGame(card) {
  popupRoot_->add(sprite("CrackFill_Tooth.png").at(568, 170));
  crackMarks_ = {popupRoot_->add(sprite().at(528, 188)), popupRoot_->add(sprite().at(587, 188))};
  scraper_ = popupRoot_->add(
      sprite("CrackRemoveTool.png").at(757, 443).anchored(0.5, 0.95).rotated(15).opacity(0).z(10));
  fillTool_ = popupRoot_->add(sprite("CrackFillTool.png").at(685, 374).opacity(0));
  fillLine_ = fillTool_->add(sprite("FillTool_Line.png").at(kBelowNozzle).hidden().z(-1));
  fillBar_ = fillTool_->add(progressBar("FillTool_Line.png", kFromTheTop).at(kBelowNozzle).z(-1));
  // Has the scraper's draw order and is added later, so it lies over the tool.
  addHintHand(kFingertip, 10);
}

void TeethCrackFill::Start_Vocal() {
  SpecialistGame::Start_Vocal();
  const auto ready = [this] {
    phase_ = Phase::kScraperReady;
    showHint({551, 368});
    hintHand_->setVisible(false);  // first seen when its first rest is over
  };
  scraper_->run(sequence(fadeIn(0.3), moveTo(0.2, {551, 398}), call(ready)));
}

bool TeethCrackFill::onTouchesBegan(Vec2 point) {
  // scrape() sets kBusy at once, so the same touch cannot pass the second test as well.
  if (phase_ == Phase::kScraperReady && scraper_->isHit(point)) scrape();
  if (phase_ == Phase::kFillToolReady && fillTool_->isHit(point)) fill();
  return true;
}

void TeethCrackFill::scrape() {
  phase_ = Phase::kBusy;
  hintHand_->dismiss();
  // The second scratching starts at 0.6 + 0.1 = 0.7 s. The cracks' waits of 0.15 and 0.75 s
  // therefore let each begin to fade just after its own strokes begin.
  scraper_->run(sequence(scratch(), rotateTo(0.1, 0), place({593, 363}), scratch()));
  crackMarks_[0]->run(cleaning(0.15));
  crackMarks_[1]->run(sequence(cleaning(0.75), after(0.2, [this] { Call2ndTool(); })));
}

void TeethCrackFill::Call2ndTool() {
  showHint({671, 368}, pressGesture(2, 0.2, 0.2));
  scraper_->setVisible(false);
  phase_ = Phase::kFillToolReady;
  fillTool_->run(fadeIn(0.3));
}

void TeethCrackFill::fill() {
  phase_ = Phase::kBusy;
  // The hint counts as learnt only here. scrape() merely dismisses the hand, so a player who gets
  // no further sees it again next time.
  markHintDone();
  const auto spread = [this] {
    fillLine_->run(sequence(show(), fillAnimation(), call([this] { finish(0.5); })));
  };
  // Bar and line share a picture and a place, so the line can take over unnoticed when the full
  // bar hides.
  fillBar_->run(sequence(
      together(progressFromTo(0.8, 0, ProgressTimer::kFull), SoundAction("liquid fill.mp3", 0.8)),
      hide(), call(spread)));
}

}  // namespace wardrun
