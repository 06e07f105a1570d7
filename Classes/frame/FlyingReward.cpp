/*
 * Animates rewards on their way to a counter. `flyReward` gives three icons the same sequence with
 * growing delays, and lets the first or the last of them run the callbacks. `countFromTo` is a
 * separate action for the label, which callers can start from such a callback. Nothing here
 * changes the amount owned.
 */
#include "frame/FlyingReward.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "frame/Sounds.h"

namespace wardrun {
namespace {

constexpr int kIcons = 3;
constexpr double kStagger = 0.05;

class Count : public Action {
 public:
  Count(double seconds, int from, int to, std::function<std::string(int)> format)
      : Action(seconds), from_(from), to_(to), format_(std::move(format)) {}

 private:
  void onSeek(double time) override {
    // The cast drops the fraction toward zero, so both directions lag alike: a quarter of the way,
    // 10 to 20 shows 12 and 20 to 10 shows 18.
    const int value = from_ + static_cast<int>((to_ - from_) * double{progressAt(time)});
    // The cast is unchecked, so the action must run on a `Label`.
    static_cast<Label&>(target()).setText(format_ ? format_(value) : std::to_string(value));
  }

  int from_;
  int to_;
  std::function<std::string(int)> format_;
};

ActionPtr callIf(bool wanted, Callback callback) {
  // The empty delay fills the place in the sequence when there is nothing to call.
  return wanted && callback ? call(std::move(callback)) : delay(0);
}

}  // namespace

void flyReward(Node& parent, const RewardFlight& flight) {
  Sound_CoinAdd();
  for (int index = 0; index < kIcons; ++index) {
    const bool first = index == 0;
    Sprite* icon = parent.add(sprite(flight.picture)
                                  .at(flight.from)
                                  .scaled(0)
                                  .z(kRewardZ - index)
                                  .globalZ(flight.globalZ));
    if (first) addTrail(*icon);
    // The stagger counts twice, before the hop and before the flight, so icons land 0.1 s apart:
    // the first is done after 1.45 s, the third after 1.65 s.
    icon->run(sequence(
        delay(index * kStagger), together(bounceOut(scaleTo(0.2, 0.5)), hop(0.3, 20)),
        delay((index + 1) * kStagger), callIf(first, flight.onTakeOff),
        together(moveTo(1, flight.to), sequence(scaleTo(0.3, 2), scaleTo(0.7, 0.5))), fadeOut(0.1),
        callIf(first, Sound_StarGoInPanel), callIf(first, flight.onFirstLanding),
        callIf(index == kIcons - 1, flight.onLastLanding), removeSelf()));
  }
}

void burstCoins(Node& parent, Vec2 position) {
  const bool round = arc4random() % 2 == 1;
  parent.add(particles(round ? "CoinGenParticleRound.plist" : "CoinGenParticle.plist")
                 .at(position)
                 .z(kRewardZ));
}

void addTrail(Node& icon) {
  // Takes over the icon's global order, so that the trail rises above popups along with it.
  icon.add(particles("CoinGenTail.plist").at(icon.centre()).z(-1).globalZ(icon.globalZ()));
}

ActionPtr countFromTo(double seconds, int from, int to, std::function<std::string(int)> format) {
  return std::make_unique<Count>(seconds, from, to, std::move(format));
}

}  // namespace wardrun
