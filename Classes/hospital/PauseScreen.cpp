#include "hospital/PauseScreen.h"

#include "frame/CustomActions.h"
#include "frame/Globals.h"
#include "frame/Links.h"
#include "frame/Navigation.h"
#include "frame/Translation.h"
#include "frame/demoClass.h"
#include "hospital/ExitPrompt.h"
#include "hospital/LevelFloor.h"

namespace wardrun {
namespace {

constexpr int kSettingsTag = 100;
constexpr Vec2 kFromBelow{0, -500};
// The music switch's "ON" moves a little once it has been switched.
constexpr SoundSwitch::WordPlaces kMusicWords{{46, 22}, {83, 21}, Vec2{49, 21}};

// Sets the piece back by `offset`, from where it returns after `wait`.
template <class T>
Build<T> slidingIn(Build<T> piece, double wait, Vec2 offset = kFromBelow) {
  const Vec2 spot = piece->position();
  piece->run(sequence(delay(wait), backOut(moveTo(0.5, spot))));
  return std::move(piece).at(spot + offset);
}

// The box keeps long captions clear of the button's icon and outline.
void addCaption(Node* button, std::string_view text, Vec2 position, Size box = {150, 58}) {
  const LabelStyle style{.font = Font::kDisplay, .size = 60, .box = box, .outline = {kBlack, 1}};
  button->add(label(MultiLanguage(text), style).at(position));
}

// Whether the tap presses `button`, which then rests for a while.
bool press(Node* button, Vec2 point, double rest = 0.6) {
  if (!hitsIdle(button, point)) return false;
  pressButton(button);
  button->run(delay(rest));
  return true;
}

void exitLevel() {
  demoClass::ShowFullScreenAd();
  isReplayLevel = false;
  goTo(SceneId::kLevelMap);
}

}  // namespace

PauseScreen::PauseScreen() : Screen("Fennimart : PauseScreen", Touches::kSwallowed) {
  appearWhole();
  add(sprite("Complete_PopupBg2.png").at(kWindowCentre));
  add(slidingIn(sprite("Pause_Panel.png").at(570, 237).anchored(0.5, 1), 0.3, {0, -600}));

  moreGamesButton_ = add(slidingIn(sprite("PauseBtn_1.png").at(120, 511), 0.8, {-200, 0}));
  optionsButton_ = add(slidingIn(sprite("PauseBtn_3.png").at(835, 170), 1.1));
  resumeButton_ = add(slidingIn(sprite("PauseBtn_4.png").at(562, 191), 1.2));
  musicSwitch_ =
      add(slidingIn(make<SoundSwitch>(SoundSwitch::kMusic, kMusicWords).at(281, 89), 1.3));
  soundSwitch_ = add(slidingIn(make<SoundSwitch>(SoundSwitch::kEffects).at(835, 89), 1.4));
  levelButton_ = add(slidingIn(sprite("PauseBtn_2.png").at(303, 173), 1));
  addCaption(moreGamesButton_, "More Games", {119, 100}, {130, 100});
  // Beside their icons, the longer words would otherwise touch them.
  addCaption(optionsButton_, "Options", {133, 40}, {142, 54});
  addCaption(levelButton_, "Level", {127, 38}, {138, 54});

  prompt_ = add(make<ExitPrompt>([this] { finish(2.4, exitLevel); }).z(1000));
}

bool PauseScreen::onTouchesBegan(Vec2 point) {
  if (prompt_->isOpen()) {
    prompt_->tap(point);
  } else if (childByTag(kSettingsTag)) {
    return true;
  } else if (press(moreGamesButton_, point)) {
    run(after(0.5, openDeveloperPage));
  } else if (press(optionsButton_, point)) {
    run(after(0.5, [this] { openSettings(); }));
  } else if (press(resumeButton_, point)) {
    finish(1, [this] { resumeLevel(); });
  } else if (press(musicSwitch_, point)) {
    musicSwitch_->toggle();
  } else if (press(soundSwitch_, point)) {
    soundSwitch_->toggle();
  } else if (press(levelButton_, point, 1)) {
    prompt_->open();
  }
  return true;
}

void PauseScreen::finish(double wait, Callback lastStep) {
  cancelPendingSteps();
  disableInput();
  run(after(wait, std::move(lastStep)));
}

void PauseScreen::openSettings() {
  // Beneath the prompt, the settings would be in the way without being in reach.
  if (prompt_->isOpen()) return;
  add(SceneDirectory::current().createSettingsPopup().z(10).tagged(kSettingsTag));
}

void PauseScreen::resumeLevel() {
  if (auto* floor = ancestor<LevelFloor>()) floor->ResumeAllActivity();
  removeFromParent();
}

}  // namespace wardrun
