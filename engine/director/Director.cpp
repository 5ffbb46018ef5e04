#include "engine/director/Director.h"

#include "engine/base/MainQueue.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance() {
  // Never destroyed: nodes released at exit still reach the scheduler.
  static Director* director = new Director();
  return director;
}

void Director::runWithScene(Scene* scene) {
  if (running_) {
    replaceScene(scene);
    return;
  }
  next_ = scene;
  switchScene();
}

void Director::replaceScene(Scene* scene) { next_ = scene; }

void Director::switchScene() {
  RefPtr<Scene> next = std::move(next_);
  next_ = RefPtr<Scene>();
  if (!next || next == running_) return;
  if (running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
  }
  running_ = next;
  running_->onEnter();
  running_->onEnterTransitionDidFinish();
  Node::markChanged();
}

void Director::frame(float dt) {
  MainQueue::drain();
  if (!paused_) {
    actions_.update(dt);
    scheduler_.update(dt);
  }
  if (next_) switchScene();
  if (frameTarget_ && running_ && (redraw_ || drawnAtChange_ != Node::changeCount())) {
    redraw_ = false;
    drawnAtChange_ = Node::changeCount();
    frameTarget_->drawFrame(*running_);
    ++framesDrawn_;
  }
  AutoreleasePool::drain();
}

void Director::reset() {
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  running_ = RefPtr<Scene>();
  next_ = RefPtr<Scene>();
  touches_.removeAll();
  keys_.removeAll();
  paused_ = false;
  ended_ = false;
  redraw_ = true;
  AutoreleasePool::drain();
}

}  // namespace engine
