// Plays clips on the views of a look. Every view keeps time, but only the shown one is posed, so
// the six hidden ones cost nothing and yet turn up in mid-motion.
#pragma once

#include <array>
#include <bitset>

#include "character/Clip.h"
#include "looks/Look.h"

namespace wardrun {

class Animator {
 public:
  // Each view plays one clip a channel, and they add up.
  enum Channel {
    kBreath,    // the root's loop
    kIdle,      // the parts' loops, which give way to a motion and start afresh when it ends
    kMotion,    // a walk, a gesture or a job
    kToolPose,  // outlasts whatever else starts meanwhile
    kPulse,     // answers a tap
    kChannelCount,
  };

  explicit Animator(const Look& look);

  // Replaces what the channel plays. An empty clip stops it.
  void play(View view, Channel channel, Clip clip);
  void stopInAllViews(Channel channel);

  View shownView() const { return shown_; }
  void showView(View view);
  void tick();

 private:
  using Bones = std::bitset<Bone::kCount>;

  struct Playing {
    Clip clip;
    double startedAt = 0;

    double endsAt() const { return startedAt + clip.seconds; }
  };

  struct ViewState {
    std::array<Playing, kChannelCount> channels;
    Vec2 rootPosition;
    std::vector<Node*> builtOrder;  // of the root's children
    Bones moved;                    // what may be away from rest
  };

  ViewState& state(View view) { return views_[static_cast<size_t>(view)]; }
  void pose();
  void poseBone(int index, const Pose& pose);
  void returnToRestZ(Sprite& sprite, int z);

  const Look& look_;
  std::array<ViewState, kViews.size()> views_;
  View shown_ = View::kFront;
  double now_ = 0;
};

}  // namespace wardrun
