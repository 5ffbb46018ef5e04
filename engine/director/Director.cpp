#include "engine/director/Director.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

#include "engine/app/Application.h"
#include "engine/base/FrameBudget.h"
#include "engine/base/MainQueue.h"
#include "engine/director/Transition.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

void FrameTarget::drawTransition(const TransitionFrame& frame) {
  if (frame.below) drawFrame(*frame.below);
}

Director* Director::getInstance() {
  // Never destroyed: nodes released at exit still reach the scheduler.
  static Director* director = new Director();
  return director;
}

void Director::runWithScene(Scene* scene) {
  if (running_ || transition_) {
    replaceScene(scene);
    return;
  }
  next_ = scene;
  change_ = Change::Replace;
  switchScene();
}

void Director::replaceScene(Scene* scene) {
  dropPreparation();
  next_ = scene;
  change_ = Change::Replace;
}

void Director::pushScene(Scene* scene) {
  dropPreparation();
  next_ = scene;
  change_ = Change::Push;
}

void Director::popScene() {
  dropPreparation();
  if (below_.empty()) {
    end();
    return;
  }
  next_ = below_.back();
  change_ = Change::Pop;
}

bool Director::isLeavingRunningScene() const {
  return running_ && next_ && next_ != running_ && change_ != Change::Push &&
         dynamic_cast<TransitionScene*>(next_.get()) == nullptr;
}

void Director::replaceSceneWhenReady(Preparation preparation, std::function<Scene*()> build) {
  dropPreparation();
  // The last change asked for wins: one asked for earlier in the frame does not come between.
  next_ = RefPtr<Scene>();
  preparation_ = std::move(preparation);
  build_ = std::move(build);
  preparingFrames_ = 0;
  prepareScene();
}

void Director::prepareScene() {
  if (preparingFrames_++ < kPreparingFrames) {
    if (!preparation_.runSlice()) return;
  } else {
    preparation_.finish();
  }
  std::function<Scene*()> build = std::exchange(build_, nullptr);
  // Taken before the build, which may ask for a preparation of its own.
  Preparation preparation = std::exchange(preparation_, Preparation());
  // The scene's widgets took what they show from the cache; the rest goes with the next change of scene.
  Scene* scene = build();
  preparation.release();
  if (scene) runWithScene(scene);
}

void Director::dropPreparation() {
  if (!build_) return;
  build_ = nullptr;
  std::exchange(preparation_, Preparation()).drop();
}

void Director::leave(Scene* scene, bool cleanup) {
  if (!scene) return;
  if (scene->isRunning()) {
    scene->onExitTransitionDidStart();
    scene->onExit();
  }
  if (cleanup) scene->cleanup();
}

void Director::enter(Scene* scene) {
  running_ = scene;
  scene->onEnter();
  scene->onEnterTransitionDidFinish();
  Node::markChanged();
}

void Director::switchScene() {
  RefPtr<Scene> next = std::move(next_);
  next_ = RefPtr<Scene>();
  if (!next) return;
  // A new change cuts the one in progress short.
  if (transition_) finishTransition();
  if (next == running_) return;
  const Change change = change_;
  if (change == Change::Pop) below_.pop_back();
  if (change == Change::Push && running_) below_.push_back(running_);
  const bool keepOld = change == Change::Push;

  if (auto* transition = dynamic_cast<TransitionScene*>(next.get())) {
    // The old scene stops now and stays the running one; the new one enters when the change ends.
    transition_ = transition;
    transitionKeepsOld_ = keepOld;
    transition->out_ = running_;
    transition->elapsed_ = 0;
    leave(running_.get(), false);
    Node::markChanged();
    return;
  }
  leave(running_.get(), !keepOld);
  sceneLetGo_ = sceneLetGo_ || (running_ && !keepOld);
  enter(next.get());
}

void Director::finishTransition() {
  RefPtr<TransitionScene> transition = std::move(transition_);
  transition_ = RefPtr<TransitionScene>();
  RefPtr<Scene> out = std::move(transition->out_);
  RefPtr<Scene> in = std::move(transition->in_);
  transition->out_ = RefPtr<Scene>();
  transition->in_ = RefPtr<Scene>();
  if (out && !transitionKeepsOld_) out->cleanup();
  sceneLetGo_ = sceneLetGo_ || (out && !transitionKeepsOld_);
  enter(in.get());
}

void Director::frame(float dt) {
  FrameBudget::startFrame(std::chrono::steady_clock::now());
  MainQueue::drain();
  if (!paused_) {
    actions_.update(dt);
    scheduler_.update(dt);
    if (transition_) {
      transition_->elapsed_ += dt;
      Node::markChanged();
      if (transition_->isDone()) finishTransition();
    }
    if (build_) prepareScene();
  }
  if (next_) switchScene();
  draw();
  TextureCache::getInstance()->copySomeToGpu(FrameBudget::until());
  AutoreleasePool::drain();
  if (sceneLetGo_) dropUnusedPictures();
  FrameBudget::endFrame();
}

// A scene that went held most of what the caches hold; what no scene shows now is read again when it is next asked
// for, so that memory follows the screens shown rather than every screen ever opened. The pictures drawn last stay
// up to a bound, so that going back to the screen just left (the hall after a table) does not read them all again.
void Director::dropUnusedPictures() {
  constexpr std::size_t kUnusedPicturesKept = 32u << 20;
  sceneLetGo_ = false;
  SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  TextureCache::getInstance()->trimUnusedTextures(kUnusedPicturesKept);
#if defined(__GLIBC__)
  // The pages freed in the middle of the heap go back too, not only those at its end.
  malloc_trim(0);
#endif
}

void Director::draw() {
  if (!frameTarget_) return;
  if (!redraw_ && drawnAtChange_ == Node::changeCount()) return;
  if (transition_) {
    frameTarget_->drawTransition(transition_->frame());
  } else if (running_) {
    frameTarget_->drawFrame(*running_);
  } else {
    return;
  }
  redraw_ = false;
  drawnAtChange_ = Node::changeCount();
  ++framesDrawn_;
}

bool Director::launch() { return application_ && application_->applicationDidFinishLaunching(); }

void Director::enterBackground() {
  if (application_) application_->applicationDidEnterBackground();
  // A process in the background may be ended without a word: what it asked to write is on the disk first.
  FileUtils::finishWrites();
}

void Director::enterForeground() {
  if (application_) application_->applicationWillEnterForeground();
}

void Director::reset() {
  if (transition_) {
    transition_->out_ = RefPtr<Scene>();
    transition_->in_ = RefPtr<Scene>();
    transition_ = RefPtr<TransitionScene>();
  }
  leave(running_.get(), true);
  for (auto& scene : below_) scene->cleanup();
  below_.clear();
  running_ = RefPtr<Scene>();
  next_ = RefPtr<Scene>();
  dropPreparation();
  touches_.removeAll();
  keys_.removeAll();
  paused_ = false;
  ended_ = false;
  redraw_ = true;
  AutoreleasePool::drain();
}

}  // namespace engine
