// Something that happens to a node over time. Actions.h has the ones to build motion from.
#pragma once

#include <functional>
#include <memory>

namespace wardrun {

class Node;

using Callback = std::function<void()>;

class Action {
 public:
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  virtual ~Action() = default;

  double duration() const { return duration_; }
  // A number that names the action, as a tag names a node. None is -1.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isRunning() const { return running_; }

  // A stopped action can be started again, which is how repeats work.
  void start(Node& target);
  // Goes to `time` seconds after the start. An ease may ask for a time before it or past the end.
  void seek(double time);
  // Goes exactly to the end and stops.
  void finish();
  void stop();
  // Finishes if `time` has reached the end and seeks otherwise. Says whether the action is over.
  bool advance(double time);

 protected:
  Node& target() const { return *target_; }
  // How far along `time` is: exactly 0 at the start and exactly 1 at the end.
  float progressAt(double time) const;

  virtual void onStart() {}
  virtual void onSeek(double /*time*/) {}
  // Runs however the action ends: finished, stopped, or its node removed.
  virtual void onStop() {}

 private:
  double duration_;
  int tag_ = -1;
  Node* target_ = nullptr;
  bool running_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace wardrun
