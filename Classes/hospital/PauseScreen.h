// What a paused floor shows: resume, the settings, the sound switches and the way out of the level.
// The floor above it is a `LevelFloor`, and pauses itself before it adds this popup.
#pragma once

#include "frame/Screen.h"
#include "frame/SoundSwitch.h"

namespace wardrun {

class ExitPrompt;

class PauseScreen : public Screen, public SoundSwitchObserver {
 public:
  PauseScreen();

  void MusicChange() override { musicSwitch_->refresh(); }
  void SoundChange() override { soundSwitch_->refresh(); }

 private:
  bool onTouchesBegan(Vec2 point) override;

  // Takes no more taps, and runs `lastStep` after `wait`.
  void finish(double wait, Callback lastStep);
  void openSettings();
  void resumeLevel();

  Sprite* moreGamesButton_;
  Sprite* optionsButton_;
  Sprite* resumeButton_;
  Sprite* levelButton_;
  SoundSwitch* musicSwitch_;
  SoundSwitch* soundSwitch_;
  ExitPrompt* prompt_;
};

}  // namespace wardrun
