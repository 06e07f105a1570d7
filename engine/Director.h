// Owns the stage with the running scene, and advances it one fixed tick at a time. It knows nothing
// of windows: whoever drives it draws `stage()` and feeds `input()`.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Current.h"
#include "engine/Input.h"
#include "engine/Scene.h"

namespace wardrun {

class Director : public Current<Director> {
 public:
  Director();
  ~Director();

  // Actions advance first, then updates, then timers. Nothing happens while paused.
  void tick();
  std::int64_t tickCount() const { return tickCount_; }
  void setPaused(bool paused) { paused_ = paused; }

  // Takes effect at the next tick. Input is held from now until the new scene has the window.
  // Without a transition that is a `Cut`, where frames are drawn every tick, and what input comes
  // meanwhile is heard by the new scene as it shows.
  void replaceScene(Build<Scene> scene, std::optional<Build<Transition>> transition = {});
  // During a transition this is the incoming scene. Null before the first one has entered.
  Scene* runningScene() const { return running_; }
  bool isChangingScene() const { return next_ || outgoing_; }

  Node& stage() { return stage_; }
  Input& input() { return input_; }

  // Runs `task` at the start of the next tick. This alone may be called from any thread.
  void post(Callback task);

  void requestQuit() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }

  // For nodes.
  TickList& actionList() { return actionList_; }
  TickList& updateList() { return updateList_; }
  TickList& timerList() { return timerList_; }
  // Keeps a removed node alive until the tick ends.
  void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }

 private:
  struct Replacement {
    Build<Scene> scene;
    std::optional<Build<Transition>> transition;
  };

  void runPostedTasks();
  void beginNextScene();
  // During a cut the old scene still shows, so a tap on it was meant for what comes next.
  bool keepsInput() const;
  bool isCutting() const;
  // The scene that a cut has not shown yet goes, and the one before it stays.
  void dropSceneNotShown();
  void endTransition();

  // The lists come first: nodes leave them as they are destroyed.
  TickList actionList_;
  TickList updateList_;
  TickList timerList_;
  std::vector<std::unique_ptr<Node>> retired_;
  Node stage_;
  Input input_{stage_};
  Scene* running_ = nullptr;
  Scene* outgoing_ = nullptr;
  Weak<Transition> transition_;
  std::optional<Replacement> next_;
  std::mutex postedMutex_;
  std::vector<Callback> posted_;
  std::int64_t tickCount_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool hasLeftScene_ = false;
};

inline Director& director() {
  return Director::current();
}

}  // namespace wardrun
