#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RQ_MyGUI/base/Level.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "net/http/CCHttpAgent.h"
#include "tests/Classes/core/sound/RecordingOutput.h"

namespace test {

/// The built skin, beside the test program's folder.
inline std::string builtSkin() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (self.parent_path().parent_path() / "resources").string();
}

/// A running scene on stepped time over the built skin, touch level 0, every result slot waiting, effects on and
/// heard, and a finger.
struct KitFixture : testing::Test {
  std::shared_ptr<std::vector<std::string>> sounds = RecordingOutput::install();

  KitFixture() {
    engine::FileUtils::shared().setResourceRoot(builtSkin());
    // The model reads its own files when first asked; what it misses is not the kit's.
    RQ_ZJHModel::getInstance()->effectsOn = 1;
    freshScene();
  }
  ~KitFixture() override {
    core::sound::setOutput(nullptr);
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->getTouchDispatcher().removeAll();
    Level::destroyInstance();
  }
  static void freshScene() {
    engine::Clock::useSteppedTime();
    engine::Missing::clear();
    Level::destroyInstance();
    for (CCHttpPacket& slot : CCHttpAgent::getInstance()->packets) slot = CCHttpPacket();
    engine::Director::getInstance()->getTouchDispatcher().removeAll();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    frames(1);
  }
  static engine::Scene& scene() { return *engine::Director::getInstance()->getRunningScene(); }
  static engine::TouchDispatcher& touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

  /// Frames of 1/60 s.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Clock::advance(1.0 / 60);
      engine::Director::getInstance()->frame(1.0f / 60);
    }
  }
  static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
  static void tap(float x, float y) {
    touches().touchBegan(0, {x, y});
    touches().touchEnded(0, {x, y});
  }
  static void back() { engine::Director::getInstance()->getKeyDispatcher().dispatchBack(); }

  /// How many button clicks were heard.
  int clicks() const { return countOf(*sounds, "effect Sound/AllKill/click.mp3"); }

  /// The names of what was asked for in vain.
  static std::vector<std::string> missing() {
    std::vector<std::string> names;
    for (const auto& entry : engine::Missing::entries()) names.push_back(entry.name);
    return names;
  }
};

/// A handler at a priority that notes the touches that reach it.
struct Beneath {
  engine::RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
  int began = 0;
  explicit Beneath(int priority, bool swallow = false) {
    listener->setPriority(priority);
    listener->setSwallowTouches(swallow);
    listener->onBegan = [this](engine::Touch*) { return ++began, true; };
    engine::Director::getInstance()->getTouchDispatcher().add(listener.get());
  }
};

}  // namespace test
