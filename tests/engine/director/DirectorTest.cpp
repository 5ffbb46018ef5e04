#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../render/Pictures.h"
#include "engine/app/Application.h"
#include "engine/base/FrameBudget.h"
#include "engine/base/WorkerPool.h"
#include "engine/director/Director.h"
#include "engine/director/PicturesAhead.h"
#include "engine/director/Transition.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// A screen that counts its timer's ticks and notes which scene was running while it was set up.
struct Screen : Scene {
  static Screen* create() { return createWith<Screen>(); }
  bool init() override {
    if (!Scene::init()) return false;
    runningAtSetUp = Director::getInstance()->getRunningScene();
    schedule(&Screen::tick, 0);
    return true;
  }
  void tick(float) { ++ticks; }
  Scene* runningAtSetUp = nullptr;
  int ticks = 0;
};

struct Recorder : FrameTarget {
  void drawFrame(Scene& scene) override { drawn.push_back({&scene, nullptr, 0, Color4B{0, 0, 0, 0}}); }
  void drawTransition(const TransitionFrame& frame) override { drawn.push_back(frame); }
  std::vector<TransitionFrame> drawn;
};

struct Scenes : ::testing::Test {
  Scenes() {
    director->reset();
    old = Screen::create();
    director->runWithScene(old.get());
  }
  ~Scenes() override {
    director->setFrameTarget(nullptr);
    director->reset();
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) director->frame(0.1f);
  }
  Director* director = Director::getInstance();
  RefPtr<Screen> old;
};

TEST_F(Scenes, ReplacementWaitsForTheEndOfTheFrameAndSetUpSeesTheOldScene) {
  RefPtr<Screen> next(Screen::create());
  EXPECT_EQ(next->runningAtSetUp, old.get());
  director->replaceScene(next.get());
  EXPECT_EQ(director->getRunningScene(), old.get());
  frames(1);
  EXPECT_EQ(director->getRunningScene(), next.get());
  EXPECT_FALSE(old->isRunning());
}

// Whether the running scene ends with this frame, as its timers see it before the change: only a change that leaves
// it undrawn from now on, and never one still to come after a preparation.
TEST_F(Scenes, TheRunningSceneIsLeavingOnlyWhenReplacedOrPoppedAtOnce) {
  EXPECT_FALSE(director->isLeavingRunningScene());
  struct Case {
    const char* name;
    void (*ask)(Director*, Scene*);
    bool leaving;
  };
  const Case cases[] = {
      {"replaced", [](Director* d, Scene* next) { d->replaceScene(next); }, true},
      {"pushed over", [](Director* d, Scene* next) { d->pushScene(next); }, false},
      {"faded out", [](Director* d, Scene* next) { d->replaceScene(TransitionFade::create(0.5f, next)); }, false},
      {"replaced once ready",
       [](Director* d, Scene* next) {
         RefPtr<Scene> kept(next);
         std::vector<Preparation::Step> notYet{[](auto) { return false; }};
         d->replaceSceneWhenReady(Preparation({}, std::move(notYet)), [kept] { return kept.get(); });
       },
       false},
  };
  for (const Case& c : cases) {
    director->reset();
    RefPtr<Screen> running(Screen::create());
    director->runWithScene(running.get());
    RefPtr<Screen> next(Screen::create());
    c.ask(director, next.get());
    EXPECT_EQ(director->isLeavingRunningScene(), c.leaving) << c.name;
  }
  director->reset();
  RefPtr<Screen> below(Screen::create());
  director->runWithScene(below.get());
  RefPtr<Screen> top(Screen::create());
  director->pushScene(top.get());
  frames(1);
  EXPECT_FALSE(director->isLeavingRunningScene());
  director->popScene();
  EXPECT_TRUE(director->isLeavingRunningScene());
  frames(1);
  EXPECT_EQ(director->getRunningScene(), below.get());
  EXPECT_FALSE(director->isLeavingRunningScene());
}

TEST_F(Scenes, DuringAFadeNeitherSceneRunsItsTimersAndTheOldOneStaysTheRunningOne) {
  frames(2);
  const int oldTicks = old->ticks;
  RefPtr<Screen> next(Screen::create());
  director->replaceScene(TransitionFade::create(0.5f, next.get()));
  frames(1);  // the fade begins at the end of this frame
  EXPECT_EQ(old->ticks, oldTicks + 1);
  frames(4);
  EXPECT_EQ(old->ticks, oldTicks + 1);
  EXPECT_EQ(next->ticks, 0);
  EXPECT_EQ(director->getRunningScene(), old.get());
  EXPECT_NE(director->getTransition(), nullptr);
  frames(1);  // the fade ends: the new scene enters and runs its timers from the next frame
  EXPECT_EQ(director->getRunningScene(), next.get());
  frames(3);
  EXPECT_EQ(next->ticks, 3);
  EXPECT_EQ(old->ticks, oldTicks + 1);
  EXPECT_EQ(director->getTransition(), nullptr);
}

TEST_F(Scenes, AFadeDrawsTheOldSceneIntoTheColourAndTheNewOneOutOfIt) {
  Recorder recorder;
  director->setFrameTarget(&recorder);
  RefPtr<Screen> next(Screen::create());
  director->replaceScene(TransitionFade::create(0.4f, next.get(), Color3B{255, 255, 255}));
  frames(1);
  recorder.drawn.clear();
  frames(4);
  ASSERT_EQ(recorder.drawn.size(), 4u);
  std::vector<Scene*> below;
  std::vector<int> veil;
  for (auto& f : recorder.drawn) below.push_back(f.below), veil.push_back(f.veil.a);
  EXPECT_EQ(below, (std::vector<Scene*>{old.get(), next.get(), next.get(), next.get()}));
  EXPECT_EQ(veil, (std::vector<int>{128, 255, 128, 0}));
  EXPECT_EQ(recorder.drawn[0].veil.r, 255);
}

TEST_F(Scenes, ACrossFadeDrawsBothScenes) {
  Recorder recorder;
  director->setFrameTarget(&recorder);
  RefPtr<Screen> next(Screen::create());
  director->replaceScene(TransitionCrossFade::create(0.4f, next.get()));
  frames(1);
  recorder.drawn.clear();
  frames(1);
  ASSERT_EQ(recorder.drawn.size(), 1u);
  EXPECT_EQ(recorder.drawn[0].below, old.get());
  EXPECT_EQ(recorder.drawn[0].above, next.get());
  EXPECT_FLOAT_EQ(recorder.drawn[0].aboveOpacity, 0.25f);
}

TEST_F(Scenes, TouchesReachNeitherSceneDuringAFade) {
  int touched = 0;
  auto* listener = TouchListener::create();
  listener->onBegan = [&touched](Touch*) { return ++touched, true; };
  old->addTouchListener(listener);
  director->replaceScene(TransitionFade::create(0.5f, Screen::create()));
  frames(1);
  director->getTouchDispatcher().touchBegan(0, {});
  EXPECT_EQ(touched, 0);
}

TEST_F(Scenes, APushedSceneLeavesTheOldOneWaitingUntilItIsPopped) {
  RefPtr<Screen> top(Screen::create());
  director->pushScene(top.get());
  frames(3);
  const int oldTicks = old->ticks;
  frames(2);
  EXPECT_EQ(old->ticks, oldTicks);
  director->popScene();
  frames(1);
  EXPECT_EQ(director->getRunningScene(), old.get());
  frames(2);
  EXPECT_EQ(old->ticks, oldTicks + 2);
  director->popScene();  // nothing below: the program ends
  EXPECT_TRUE(director->hasEnded());
}

// The workers are held busy, so that a decoding ahead stays unfinished until the test lets them go.
TEST_F(Scenes, ASceneWaitingForItsPicturesIsBuiltOnceTheyAreOnTheGpuAndAnotherChangeDropsIt) {
  WorkerPool& pool = WorkerPool::shared();
  if (pool.threads() == 0) GTEST_SKIP() << "no worker threads: decodings run at once";
  engine::testing::Pictures pictures;
  const std::string paths[] = {pictures.solid("a.png", 8, 8, {255, 0, 0, 255}), pictures.path("never.png")};
  TextureCache* cache = TextureCache::getInstance();
  RefPtr<Screen> next(Screen::create());
  int builds = 0;
  auto build = [&]() -> Scene* { return ++builds, next.get(); };

  // Nothing decoding ahead: built at once, shown at the end of the frame.
  director->replaceSceneWhenReady(Preparation(paths, {}), build);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(director->isPreparingScene());
  frames(1);
  EXPECT_EQ(director->getRunningScene(), next.get());

  for (bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "dropped" : "built");
    director->replaceScene(old.get());
    frames(1);
    cache->removeAllTextures();
    builds = 0;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::future<void>> busy;
    for (unsigned i = 0; i < pool.threads(); ++i) busy.push_back(pool.submit([released] { released.wait(); }));
    cache->prefetch(paths);
    director->replaceSceneWhenReady(Preparation(paths, {}), build);
    frames(3);
    EXPECT_EQ(builds, 0);  // the scene before goes on meanwhile
    EXPECT_EQ(director->getRunningScene(), old.get());
    EXPECT_TRUE(director->isPreparingScene());
    if (dropped) director->replaceScene(old.get());
    release.set_value();
    for (auto& job : busy) job.wait();
    for (int i = 0; i < 200 && director->isPreparingScene(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      frames(1);
    }
    EXPECT_FALSE(director->isPreparingScene());
    frames(1);
    EXPECT_EQ(builds, dropped ? 0 : 1);
    EXPECT_EQ(director->getRunningScene(), dropped ? old.get() : next.get());
    // On the GPU before the scene was built, and held then by the cache alone.
    EXPECT_EQ(cache->getTextureForKey(paths[0]) != nullptr, !dropped);
  }
}

// Finished at once, the pictures decoding ahead are waited for and held; one nobody started decoding is left to whoever
// asks for it.
TEST_F(Scenes, PicturesAheadFinishedHoldWhatWasDecodingAndLeaveTheRest) {
  engine::testing::Pictures pictures;
  const std::string paths[] = {pictures.solid("a.png", 8, 8, {255, 0, 0, 255}),
                               pictures.solid("b.png", 8, 8, {0, 255, 0, 255})};
  TextureCache* cache = TextureCache::getInstance();
  cache->removeAllTextures();
  cache->prefetch(std::span(paths, 1));
  PicturesAhead ahead;
  ahead.add(paths);
  ahead.finish();
  EXPECT_FALSE(ahead.waiting());
  EXPECT_NE(cache->getTextureForKey(paths[0]), nullptr);
  EXPECT_EQ(cache->getTextureForKey(paths[1]), nullptr);
  ahead.release(false);
}

// Its pictures on the GPU and a step still going: a change of scene lets go of them and of what its steps left, which
// a scene built takes instead.
TEST_F(Scenes, APreparationDroppedAfterItsPicturesReachedTheGpuLetsGoOfAllItHeld) {
  engine::testing::Pictures pictures;
  const std::string paths[] = {pictures.solid("a.png", 8, 8, {255, 0, 0, 255})};
  TextureCache* cache = TextureCache::getInstance();
  RefPtr<Screen> next(Screen::create());
  for (bool dropped : {true, false}) {
    SCOPED_TRACE(dropped ? "dropped" : "built");
    cache->removeAllTextures();
    cache->prefetch(paths);
    bool stepDone = false, letGo = false;
    std::vector<Preparation::Step> steps;
    steps.emplace_back([&](std::chrono::steady_clock::time_point) { return stepDone; });
    Preparation preparation(paths, std::move(steps));
    preparation.whenDropped([&] { letGo = true; });
    director->replaceSceneWhenReady(std::move(preparation), [&]() -> Scene* { return next.get(); });
    // At least one frame, so that a texture made as the preparation was asked for has left the frame's pool.
    frames(1);
    for (int i = 0; i < 200 && !cache->getTextureForKey(paths[0]); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      frames(1);
    }
    Texture* texture = cache->getTextureForKey(paths[0]);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->referenceCount(), 2) << "held by the preparation";
    if (dropped) {
      director->replaceScene(old.get());
    } else {
      stepDone = true;
    }
    frames(1);
    EXPECT_FALSE(director->isPreparingScene());
    EXPECT_EQ(texture->referenceCount(), 1) << "the cache's alone";
    EXPECT_EQ(letGo, dropped);
    EXPECT_EQ(director->getRunningScene(), dropped ? old.get() : next.get());
    director->replaceScene(old.get());
    frames(1);
  }
}

// A screen given up gives up its decodings ahead at once, whether a scene change or the table loader drops it: their
// room goes to the next screen's, which else waited behind them until they were let go as too old. One that another
// also asked for stays for it; one the screen asked for twice, as a room's pictures and its layout's, goes.
TEST_F(Scenes, APreparationGivenUpLetsGoOfItsDecodingsAheadSoThatTheNextDoNotWaitBehindThem) {
  engine::testing::Pictures pictures;
  TextureCache* cache = TextureCache::getInstance();
  for (bool byTheLoader : {false, true}) {
    SCOPED_TRACE(byTheLoader ? "a load given up" : "a scene change given up");
    cache->removeAllTextures();
    // Room for 300 pixels: the first takes it all, the others wait for it.
    cache->setPrefetchLimits(300 * 4, std::chrono::seconds(60));
    const std::string paths[] = {pictures.solid("a.png", 20, 15, {255, 0, 0, 255}),
                                 pictures.solid("b.png", 10, 10, {0, 255, 0, 255}),
                                 pictures.solid("shared.png", 10, 10, {0, 0, 255, 255})};
    const std::string next[] = {pictures.solid("next.png", 10, 10, {9, 9, 9, 255})};
    const std::string again[] = {paths[1], paths[1]};
    cache->prefetch(paths);
    cache->prefetch(again);
    cache->prefetch(std::span(paths + 2, 1));  // asked for by another as well
    if (byTheLoader) {
      PicturesAhead ahead;
      ahead.add(paths);
      ahead.add(again);
      ahead.release(true);
    } else {
      Preparation preparation(paths, {});
      preparation.add(Preparation(again, {}));
      preparation.drop();
    }
    EXPECT_FALSE(cache->isPrefetching(paths[0]));
    EXPECT_FALSE(cache->isPrefetching(paths[1]));
    EXPECT_TRUE(cache->isPrefetching(paths[2]));
    cache->prefetch(next);
    std::filesystem::remove(next[0]);
    Texture* texture = nullptr;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!(texture = cache->adoptPrefetched(next[0])) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(texture, nullptr) << "still waiting for room";
    EXPECT_EQ(texture->width(), 10);
  }
  cache->setPrefetchLimits(32u << 20, std::chrono::seconds(10));
}

// A change asked for earlier in the frame gives way to the scene prepared after it, built at once or later; a build
// that asks for another preparation keeps it.
TEST_F(Scenes, TheLastChangeAskedForWinsAndABuildMayPrepareTheNext) {
  RefPtr<Screen> other(Screen::create()), next(Screen::create()), third(Screen::create());
  for (bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "at once" : "later");
    director->replaceScene(other.get());
    std::vector<Preparation::Step> steps;
    if (!atOnce) steps.emplace_back([n = 0](std::chrono::steady_clock::time_point) mutable { return ++n > 2; });
    director->replaceSceneWhenReady(Preparation({}, std::move(steps)), [&]() -> Scene* { return next.get(); });
    frames(1);
    EXPECT_EQ(director->getRunningScene(), atOnce ? next.get() : old.get());
    frames(4);
    EXPECT_EQ(director->getRunningScene(), next.get());
    director->replaceScene(old.get());
    frames(1);
  }
  bool letGo = false;
  director->replaceSceneWhenReady({}, [&]() -> Scene* {
    std::vector<Preparation::Step> steps;
    steps.emplace_back([](std::chrono::steady_clock::time_point) { return false; });
    Preparation again({}, std::move(steps));
    again.whenDropped([&] { letGo = true; });
    director->replaceSceneWhenReady(std::move(again), [&]() -> Scene* { return third.get(); });
    return nullptr;
  });
  EXPECT_TRUE(director->isPreparingScene()) << "the preparation the build asked for goes on";
  EXPECT_FALSE(letGo);
  director->replaceScene(old.get());
  EXPECT_TRUE(letGo);
}

/// A step that counts its slices, notes whether it was given all the time it needs (`Preparation::finish`), and is done
/// after its first slice when `doneAtOnce`.
Preparation::Step countedStep(int& slices, bool& finished, bool doneAtOnce) {
  return [&slices, &finished, doneAtOnce](std::chrono::steady_clock::time_point until) {
    ++slices;
    finished = until == std::chrono::steady_clock::time_point::max();
    return doneAtOnce;
  };
}

TEST_F(Scenes, APreparationNotDoneInItsFramesIsFinishedInTheNextWaitingForWhatItNeeds) {
  RefPtr<Screen> next(Screen::create());
  int slices = 0;
  bool finished = false;
  std::vector<Preparation::Step> steps;
  steps.push_back(countedStep(slices, finished, false));
  director->replaceSceneWhenReady(Preparation({}, std::move(steps)), [&]() -> Scene* { return next.get(); });
  frames(Director::kPreparingFrames - 1);
  EXPECT_EQ(slices, Director::kPreparingFrames);  // one as it was asked for, then one a frame
  EXPECT_FALSE(finished);
  EXPECT_EQ(director->getRunningScene(), old.get());
  frames(1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(director->getRunningScene(), next.get());
}

// Other work ahead spends each frame's budget before the preparation's turn (a table loader copying its room's
// pictures): the preparation waits, yet its last frame still finishes it, its pictures held and its steps done.
TEST_F(Scenes, APreparationLeftNoBudgetByOtherWorkAheadIsStillFinishedInItsLastFrame) {
  engine::testing::Pictures pictures;
  const std::string paths[] = {pictures.solid("a.png", 8, 8, {255, 0, 0, 255})};
  TextureCache* cache = TextureCache::getInstance();
  cache->removeAllTextures();
  cache->prefetch(paths);
  RefPtr<Node> other(Node::create());
  director->getScheduler().schedule(other.get(), "spends the budget", [](float) {
    std::this_thread::sleep_until(FrameBudget::until());
    FrameBudget::spend();
  });
  int slices = 0;
  bool finished = false;
  std::vector<Preparation::Step> steps;
  steps.push_back(countedStep(slices, finished, true));
  RefPtr<Screen> next(Screen::create());
  // Asked for in a frame, after the other work, as a screen's timer asks for it: the frame's own turn comes too.
  director->getScheduler().schedule(
      other.get(), "prepares",
      [&](float) {
        director->replaceSceneWhenReady(Preparation(paths, std::move(steps)), [&]() -> Scene* { return next.get(); });
      },
      0, 0);
  frames(Director::kPreparingFrames - 1);
  EXPECT_EQ(slices, 0);
  EXPECT_EQ(director->getRunningScene(), old.get());
  frames(1);
  EXPECT_EQ(slices, 1);
  EXPECT_TRUE(finished);
  EXPECT_EQ(director->getRunningScene(), next.get());
  EXPECT_NE(cache->getTextureForKey(paths[0]), nullptr);
  director->getScheduler().unscheduleAll(other.get());
}

TEST_F(Scenes, FramesOnlyAGoneSceneShowedLeaveTheCacheAtTheEndOfItsLastFrame) {
  engine::testing::Pictures pictures;
  pictures.solid("a.png", 8, 8, {255, 0, 0, 255});
  pictures.solid("b.png", 8, 8, {0, 0, 255, 255});
  SpriteFrameCache* sheets = SpriteFrameCache::getInstance();
  sheets->addSpriteFramesWithFile(
      pictures.file("a.plist", R"({"texture": "a.png", "frames": {"ace.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})"));
  sheets->addSpriteFramesWithFile(
      pictures.file("b.plist", R"({"texture": "b.png", "frames": {"king.png": {"x": 0, "y": 0, "w": 8, "h": 8}}})"));

  RefPtr<Screen> first(Screen::create());
  first->addChild(Sprite::createWithSpriteFrameName("ace.png"));
  director->replaceScene(first.get());
  frames(1);
  EXPECT_EQ(sheets->size(), 1u);  // the king, which no scene shows, went with the scene before
  // Small pictures drawn lately stay for a screen shown again soon.
  EXPECT_NE(TextureCache::getInstance()->getTextureForKey(pictures.path("b.png")), nullptr);

  RefPtr<Screen> top(Screen::create());
  top->addChild(Sprite::createWithSpriteFrameName("king.png"));  // read again from its sheet
  director->pushScene(top.get());
  top = RefPtr<Screen>();
  frames(1);
  EXPECT_EQ(sheets->size(), 2u);  // the scene below keeps its frames
  director->popScene();
  frames(1);
  EXPECT_EQ(sheets->size(), 1u);

  director->replaceScene(TransitionFade::create(0.5f, Screen::create()));
  first = RefPtr<Screen>();
  frames(2);  // the fade still shows it
  EXPECT_EQ(sheets->size(), 1u);
  frames(5);
  EXPECT_EQ(sheets->size(), 0u);
}

struct Program : Application {
  bool applicationDidFinishLaunching() override { return log.push_back("launched"), true; }
  void applicationDidEnterBackground() override { log.push_back("background"); }
  void applicationWillEnterForeground() override { log.push_back("foreground"); }
  std::vector<std::string> log;
};

TEST_F(Scenes, TheWindowsLifeReachesTheProgram) {
  Program program;
  director->setApplication(&program);
  EXPECT_TRUE(director->launch());
  director->enterBackground();
  director->enterForeground();
  director->setApplication(nullptr);
  EXPECT_EQ(program.log, (std::vector<std::string>{"launched", "background", "foreground"}));
}

}  // namespace
}  // namespace engine
