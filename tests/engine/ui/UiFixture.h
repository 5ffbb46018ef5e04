/*
 * Gives each test an empty running scene, a clock that moves only when told, and a finger that
 * talks straight to the touch dispatcher. Helpers build plain widgets, and a Recorder turns their
 * touch callbacks into strings that a test can compare as a list. Time passes only through
 * frames(), which drag() calls between its moves.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"

namespace engine {

/// A running scene on stepped time, and a finger.
struct UiFixture : testing::Test {
  // Runs before derived members and later bases are built, so their initializers may already use
  // the running scene.
  UiFixture() { freshScene(); }
  /// Starts again on an empty scene.
  static void freshScene() {
    Clock::useSteppedTime();
    // Lookup misses noted by an earlier test would otherwise be counted in this one.
    Missing::clear();
    Director::getInstance()->getTouchDispatcher().removeAll();
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(Scene::create());
  }
  // Runs after the derived parts are destroyed, so a Recorder held by a test is gone before the
  // scene is torn down.
  ~UiFixture() override {
    Director::getInstance()->reset();
    Director::getInstance()->getTouchDispatcher().removeAll();
  }
  Scene& scene() { return *Director::getInstance()->getRunningScene(); }

  /// Frames of 1/60 s.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock and the frame get the same step, so code that reads either sees the same time
      // pass.
      Clock::advance(1.0 / 60);
      Director::getInstance()->frame(1.0f / 60);
    }
  }
  static void tap(float x, float y) {
    Director::getInstance()->getTouchDispatcher().touchBegan(0, {x, y});
    Director::getInstance()->getTouchDispatcher().touchEnded(0, {x, y});
  }
  /// Drags in `steps` moves, one frame apart, and lifts the finger.
  static void drag(Vec2 from, Vec2 to, int steps) {
    auto& touches = Director::getInstance()->getTouchDispatcher();
    touches.touchBegan(0, from);
    // The frame comes before the move, so none runs between the last move and the lift. From y 50
    // to 200 in 3 steps the finger is at 100, 150 and 200: 50 points a frame.
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      touches.touchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    }
    touches.touchEnded(0, to);
  }

  static Widget* box(std::string name, Rect rect, bool touchable = true) {
    Widget* widget = Widget::create();
    widget->setName(std::move(name));
    // With the anchor at the lower left corner, the rectangle's origin is the widget's position in
    // its parent.
    widget->setAnchorPoint({0, 0});
    widget->setContentSize(rect.size);
    widget->setPosition(rect.origin);
    widget->setTouchEnabled(touchable);
    return widget;
  }
};

/// Notes the touch events that widgets report, as "name:event".
struct Recorder : Ref {
  std::vector<std::string> events;
  void onTouch(Widget* sender, Widget::TouchEventType type) {
    // Indexed by the event's number, so the order must match Widget::TouchEventType.
    static const char* kNames[] = {"began", "moved", "ended", "canceled"};
    events.push_back(sender->getName() + ":" + kNames[static_cast<int>(type)]);
  }
  // Takes the place of the listener the widget had before.
  void listen(Widget* widget) { widget->addTouchEventListener({this, &Recorder::onTouch}); }
};

}  // namespace engine
