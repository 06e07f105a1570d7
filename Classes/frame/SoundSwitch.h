// The sliding switch for the music or for the effects, as the pause and settings popups show it.
#pragma once

#include <optional>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace wardrun {

class SoundSwitch : public Sprite {
 public:
  enum Kind { kMusic, kEffects };

  // Where the word stands in either state, and where "ON" first stands if that is elsewhere.
  struct WordPlaces {
    Vec2 on;
    Vec2 off;
    std::optional<Vec2> firstOn;
  };

  explicit SoundSwitch(Kind kind, WordPlaces places = {{46, 22}, {83, 21}});

  // Flips `music` or `effects`, and sets the volume to match.
  void toggle();
  // Shows the flag as it is now.
  void refresh();

 private:
  bool& flag() const;

  Kind kind_;
  WordPlaces places_;
  Sprite* icon_;
  Label* label_;
};

// A parent of the settings popup that has switches of its own to keep in step.
class SoundSwitchObserver {
 public:
  virtual void MusicChange() = 0;
  virtual void SoundChange() = 0;

 protected:
  ~SoundSwitchObserver() = default;
};

}  // namespace wardrun
