#include "engine/Director.h"

#include <malloc.h>

#include <utility>

#include "engine/Texture.h"

namespace wardrun {

Director::Director() {
  stage_.enterStage();
}

Director::~Director() {
  stage_.removeAllChildren();
  next_.reset();
  retired_.clear();
  // Other threads post under the lock, so what they left is let go under it too: it is the lock
  // that orders their writes before this.
  const std::lock_guard lock(postedMutex_);
  posted_.clear();
}

void Director::tick() {
  if (paused_) return;
  ++tickCount_;
  if (next_) beginNextScene();
  runPostedTasks();
  actionList_.tickAll();
  updateList_.tickAll();
  timerList_.tickAll();
  if (outgoing_ && !transition_) endTransition();
  input_.setHeld(isChangingScene(), keepsInput());
  retired_.clear();
  // A scene that has gone may have been the last to show some pictures.
  if (std::exchange(hasLeftScene_, false)) clearTextureCache();
}

void Director::replaceScene(Build<Scene> scene, std::optional<Build<Transition>> transition) {
  next_ = Replacement{std::move(scene), std::move(transition)};
  input_.setHeld(true, keepsInput());
}

bool Director::keepsInput() const {
  if (next_) return !next_->transition && Cut::waits();
  return isCutting();
}

bool Director::isCutting() const {
  return dynamic_cast<const Cut*>(transition_.get()) != nullptr;
}

void Director::post(Callback task) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Director::runPostedTasks() {
  std::vector<Callback> tasks;
  {
    const std::lock_guard lock(postedMutex_);
    tasks.swap(posted_);
  }
  for (const Callback& task : tasks) task();
}

void Director::beginNextScene() {
#ifdef __GLIBC__
  // What the scenes before let go of lies free among what the heap still holds, and would stay the
  // process's to the end. This tick is an opening, which has time to hand it back.
  malloc_trim(0);
#endif
  Replacement next = std::move(*next_);
  next_.reset();
  if (isCutting()) dropSceneNotShown();
  endTransition();
  outgoing_ = running_;
  // Without an effect the old scene still shows while the new one's pictures are made.
  if (!next.transition && outgoing_ && Cut::waits()) next.transition = make<Cut>();
  if (!next.transition) endTransition();
  running_ = &*next.scene;
  stage_.add(std::move(next.scene));
  if (!outgoing_) return;
  transition_ = stage_.add(std::move(*next.transition));
  transition_->begin(*outgoing_, *running_);
}

void Director::dropSceneNotShown() {
  transition_->removeFromParent();
  std::exchange(running_, std::exchange(outgoing_, nullptr))->removeFromParent();
  hasLeftScene_ = true;
}

void Director::endTransition() {
  if (transition_) transition_->removeFromParent();
  if (outgoing_) {
    std::exchange(outgoing_, nullptr)->removeFromParent();
    hasLeftScene_ = true;
  }
  if (running_) running_->setVisible(true);
}

}  // namespace wardrun
