#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/director/PicturesAhead.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Application;
class Scene;
class TransitionScene;
struct TransitionFrame;

/// Where finished frames go: the window's GL back end, an offscreen surface, or nothing in tests.
class FrameTarget {
 public:
  virtual ~FrameTarget() = default;
  /// Draws the scene; called only when something changed since the last frame.
  virtual void drawFrame(Scene& scene) = 0;
  /// Draws a change of scene in progress, every frame while it lasts. Without an override, only the scene below
  /// is drawn.
  virtual void drawTransition(const TransitionFrame& frame);
};

/// Runs the frames: work posted from other threads, actions, timers, the deferred change of scene, drawing, and
/// the release of what the frame let go of.
class Director {
 public:
  static Director* getInstance();

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actions_; }
  /// Fed by the window: the mouse is the finger, the wheel scrolls, Esc is the back key.
  TouchDispatcher& getTouchDispatcher() { return touches_; }
  KeyDispatcher& getKeyDispatcher() { return keys_; }

  /// The design resolution, in points; the window stretches it to its own size.
  void setDesignResolution(Size size) { winSize_ = size; }
  Size getWinSize() const { return winSize_; }
  Size getVisibleSize() const { return winSize_; }
  Vec2 getVisibleOrigin() const { return {}; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }

  void runWithScene(Scene* scene);
  /// Takes effect at the end of the frame; until then the running scene is still the old one. A TransitionScene
  /// changes over its duration, and the old scene stays the running one until the change ends.
  void replaceScene(Scene* scene);
  /// Builds a scene and replaces the running one by it once `preparation` is done: its pictures, decoded ahead, on
  /// the GPU, and its steps run. Until then the running scene goes on, and each frame runs a slice of the
  /// preparation, so that the frame that builds the scene has none of it left to do, unless the preparation ran out
  /// of frames. With nothing left to do, `build` runs at once. One not done within `kPreparingFrames` frames is
  /// finished in the next, which waits for what it needs, so that the scene never comes much later than it would
  /// have. A null scene from `build` leaves the running one. The last change asked for wins: one pending from earlier
  /// in the frame is dropped, and another asked for meanwhile drops this one (`Preparation::drop`).
  void replaceSceneWhenReady(Preparation preparation, std::function<Scene*()> build);
  /// Two thirds of a second at 60 frames a second: with the frame's work ahead held to its budget (`FrameBudget`),
  /// the hall after the login needs more than 20 frames on the software renderer.
  static constexpr int kPreparingFrames = 40;
  /// A scene waits for its pictures to be built (`replaceSceneWhenReady`).
  bool isPreparingScene() const { return static_cast<bool>(build_); }
  /// Like replaceScene, but the old scene waits below, entered again by popScene.
  void pushScene(Scene* scene);
  /// Returns to the scene below at the end of the frame; with none below, ends the director.
  void popScene();
  Scene* getRunningScene() const { return running_.get(); }
  /// The change of scene in progress, or null.
  TransitionScene* getTransition() const { return transition_.get(); }
  /// A change asked for ends the running scene at the end of this frame, before it is drawn again: it is replaced
  /// or popped at once, not pushed below or faded out by a transition (which still draws it). What the scene would
  /// build now for its later frames is never shown.
  bool isLeavingRunningScene() const;

  /// A paused director runs no actions and no timers, and a change of scene in progress waits; work from other
  /// threads still arrives.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  /// Asks the frame loop to stop after this frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  /// The program's own callbacks; the director does not own it.
  void setApplication(Application* application) { application_ = application; }
  Application* getApplication() const { return application_; }
  /// Tells the program it was launched; false when it could not start.
  bool launch();
  /// Called by the window when it is minimised and when it comes back.
  void enterBackground();
  void enterForeground();

  void setFrameTarget(FrameTarget* target) { frameTarget_ = target; }
  /// Draws the next frame even when nothing changed, as after the window was exposed.
  void requestRedraw() { redraw_ = true; }
  uint64_t framesDrawn() const { return framesDrawn_; }

  /// One frame of `dt` seconds.
  void frame(float dt);

  /// Drops the scenes and everything scheduled, for tests and for shutting down.
  void reset();

 private:
  enum class Change { Replace, Push, Pop };

  Director() = default;
  void switchScene();
  void leave(Scene* scene, bool cleanup);
  void enter(Scene* scene);
  void finishTransition();
  void draw();
  void dropUnusedPictures();
  void prepareScene();
  void dropPreparation();

  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  KeyDispatcher keys_;
  Size winSize_{1280, 720};
  double interval_ = 1.0 / 60;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  Change change_ = Change::Replace;
  std::vector<RefPtr<Scene>> below_;  // pushed scenes, waiting
  RefPtr<TransitionScene> transition_;
  Preparation preparation_;  // of the scene `build_` makes
  std::function<Scene*()> build_;
  int preparingFrames_ = 0;  // the frames it has had
  bool transitionKeepsOld_ = false;
  bool sceneLetGo_ = false;  // a scene went this frame: the caches drop what nothing shows at its end
  bool paused_ = false;
  bool ended_ = false;
  bool redraw_ = true;
  uint64_t drawnAtChange_ = ~0ull;
  uint64_t framesDrawn_ = 0;
  FrameTarget* frameTarget_ = nullptr;
  Application* application_ = nullptr;
};

}  // namespace engine
