/*
 * Tests the player's taps, typing, waiting and tree listing on a small scene built by hand. The
 * fixture starts the scene through the director, and its buttons append their tags to one shared
 * string, from which a test reads what a tap reached. Time moves only as the harness steps frames,
 * so waits are measured on the engine's clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetLayer.h"
#include "tests/support/Failure.h"
#include "tests/support/Harness.h"
#include "tests/support/Player.h"

namespace harness {
namespace {

using engine::Widget;

/// Two panels, A below B, each with a button "ok" in a place of its own, and a field and a notice in A.
class TinyScene : public testing::Test {
 protected:
  TinyScene() {
    auto* scene = engine::Scene::create();
    auto* layer = engine::WidgetLayer::create();
    root = engine::Layout::create();
    root->setName("root");
    root->setContentSize({1280, 720});
    layer->addWidget(root);
    scene->addChild(layer);
    a = panel("A", 200);
    b = panel("B", 800);
    field = engine::TextField::create("", "Arial", 24);
    field->setName("amount");
    field->setContentSize({200, 40});
    field->setPosition(200, 500);
    field->setTouchEnabled(true);
    a->addChild(field);
    notice = engine::Text::create("存入成功", "Arial", 24);
    notice->setPosition(640, 650);
    notice->setVisible(false);
    root->addChild(notice);
    engine::Director::getInstance()->runWithScene(scene);
  }

  engine::Layout* panel(const char* name, float x) {
    auto* layout = engine::Layout::create();
    layout->setName(name);
    layout->setContentSize({1280, 720});
    auto* button = engine::Button::create();
    button->setName("ok");
    button->setContentSize({120, 60});
    button->setPosition(x, 200);
    const std::string tag = std::string(name) + ".ok";
    button->addTouchEventListener({button, [this, tag](engine::Button*, Widget*, Widget::TouchEventType type) {
                                     // Counts only the end of a touch, so one tap adds its tag
                                     // once; a second would show as a doubled tag.
                                     if (type == Widget::TouchEventType::Ended) tapped += tag;
                                   }});
    layout->addChild(button);
    root->addChild(layout);
    return layout;
  }

  // Declared before the player, which is built on it and so must be destroyed first. Both exist
  // before the constructor's body builds the scene.
  Harness harness;
  Player player{harness};
  engine::Layout* root = nullptr;
  engine::Layout* a = nullptr;
  engine::Layout* b = nullptr;
  engine::TextField* field = nullptr;
  engine::Text* notice = nullptr;
  std::string tapped;
};

// B is added after A and lies over it, so a bare "ok" means B's button until B is hidden. Under a
// modal B the tap on "A/ok" reaches nothing, yet does not throw.
TEST_F(TinyScene, ATapReachesTheTopmostVisibleMatchOfTheNamePath) {
  struct Case {
    const char* path;
    bool hideB;
    bool modalB;  // B's full-screen panel takes touches, as a dialog's root does
    const char* reached;
  } cases[] = {
      {"ok", false, false, "B.ok"}, {"A/ok", false, false, "A.ok"}, {"root/B/ok", false, false, "B.ok"},
      {"ok", true, false, "A.ok"},  {"A/ok", false, true, ""},
  };
  for (const Case& c : cases) {
    // The cases share one scene, so each sets both of B's flags anew.
    b->setVisible(!c.hideB);
    b->setTouchEnabled(c.modalB);
    tapped.clear();
    player.tap(c.path);
    EXPECT_EQ(tapped, c.reached) << c.path << (c.hideB ? " with B hidden" : "") << (c.modalB ? " under modal B" : "");
  }
}

TEST_F(TinyScene, TypedTextGoesToTheTappedField) {
  player.type("amount", "0.57");
  EXPECT_EQ(field->getString(), "0.57");
}

TEST_F(TinyScene, UntilWaitsForTheTextAndNoLonger) {
  root->after(1, [this] { notice->setVisible(true); });
  const double start = engine::Clock::seconds();
  // The limit of 5 lies far above the 1 second delay, so returning near 1 shows that the wait ends
  // with the text.
  player.until("存入成功", 5);
  EXPECT_NEAR(engine::Clock::seconds() - start, 1, 2 * Harness::kFrame);
}

TEST_F(TinyScene, WhatNeverShowsFailsNamingIt) {
  try {
    player.until("存入成功", 0.5);
    ADD_FAILURE() << "until went on";
  } catch (const Failure& failure) {
    // Finding the text at position 0 makes this a prefix check; the message may go on after it.
    EXPECT_EQ(std::string(failure.what())
                  .rfind("until \"存入成功\": no visible node of that name and no visible text "
                         "holding it after 0.5 s",
                         0),
              0u)
        << failure.what();
  }
  EXPECT_THROW(player.tap("B/cancel"), Failure);
}

TEST_F(TinyScene, TheTreeListsWhatShows) {
  b->setVisible(false);
  bool sawOk = false;
  for (const NodeView& node : player.tree()) {
    EXPECT_NE(node.name, "B");
    if (node.name == "ok") {
      sawOk = true;
      EXPECT_TRUE(node.touchable);
      // The button is 120 wide and centred on x 200, so its left edge is 140. B's button would
      // give 740, so this also shows that a hidden panel's children are left out.
      EXPECT_EQ(node.box.origin.x, 200 - 60);
    }
  }
  // Without this, a tree that lists no button would pass.
  EXPECT_TRUE(sawOk);
}

}  // namespace
}  // namespace harness
