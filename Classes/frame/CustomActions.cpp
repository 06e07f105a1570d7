/*
 * Builds small actions for sequences and gives tapped buttons their feedback. `TimedSound` ties an
 * effect to the life of its action, from `onStart` to `onStop`.
 */
#include "frame/CustomActions.h"

#include "engine/Audio.h"
#include "engine/Node.h"
#include "frame/Sounds.h"

namespace wardrun {
namespace {

constexpr int kTapPulseTag = 555;

class TimedSound : public Action {
 public:
  TimedSound(std::string file, double seconds, Playback playback)
      : Action(seconds), file_(std::move(file)), loops_(playback == Playback::kLooped) {}

 private:
  void onStart() override { effect_ = audio().playEffect(file_, loops_); }
  void onStop() override {
    // A single effect of zero length would be cut at once if it were stopped here, so it is
    // spared. A looped one is stopped even then, or it would go on playing.
    if (loops_ || duration() > 0) audio().stopEffect(effect_);
  }

  std::string file_;
  bool loops_;
  int effect_ = Audio::kNoEffect;
};

}  // namespace

ActionPtr ZorderLocal(int z) {
  return callWithNode([z](Node& node) { node.setZ(z); });
}

ActionPtr TagChange(int tag) {
  return callWithNode([tag](Node& node) { node.setTag(tag); });
}

ActionPtr SoundAction(std::string file, double seconds, Playback playback) {
  return std::make_unique<TimedSound>(std::move(file), seconds, playback);
}

void TapEffect(Node* node) {
  // Grows to 1.1 and returns to 1, in 0.2 seconds each.
  ActionPtr pulse = sequence(scaleTo(0.2, 1.1), scaleTo(0.2, 1));
  pulse->setTag(kTapPulseTag);
  node->run(backOut(std::move(pulse)));
}

void pressButton(Node* button) {
  TapEffect(button);
  Sound_TapSound();
}

}  // namespace wardrun
