/*
 * Checks how touches and wheel events travel from the dispatcher to listeners attached to scene
 * nodes. A touch is offered in priority order when it begins; those that claim it hear its moves
 * and its end, and a swallowing claimer stops it from going further. Listeners made by the
 * fixture's helper write to a shared log, so one comparison covers both who was served and in
 * which order. The remaining tests cover removal during dispatch, node lifetime, touch positions
 * and layers that handle their own touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

struct Touches : testing::Test {
  Touches() {
    director->reset();
    director->runWithScene(Scene::create());
  }
  // The listeners write to the log through the fixture pointer, so the scene is let go before the
  // log is destroyed.
  ~Touches() override { director->reset(); }
  Scene& scene() { return *director->getRunningScene(); }
  TouchDispatcher& dispatcher() { return director->getTouchDispatcher(); }

  /// A node in the scene whose listener notes each event under the name; `claims` is what onBegan answers.
  Node* handler(std::string name, int priority, bool swallow, bool claims = true, Node* parent = nullptr) {
    Node* node = Node::create();
    auto* listener = TouchListener::create();
    listener->setPriority(priority);
    listener->setSwallowTouches(swallow);
    // The name and the answer are captured by value because the callbacks run long after this call
    // has returned.
    listener->onBegan = [this, name, claims](Touch*) {
      log.push_back(name + " began");
      return claims;
    };
    listener->onMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
    listener->onEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
    node->addTouchListener(listener);
    (parent ? parent : &scene())->addChild(node);
    return node;
  }
  // One whole touch under id 0: it begins at the given point, then moves and ends one unit further
  // on both axes, by default (10, 10) and then (11, 11).
  void tap(Vec2 at = {10, 10}) {
    dispatcher().touchBegan(0, at);
    dispatcher().touchMoved(0, at + Vec2{1, 1});
    dispatcher().touchEnded(0, at + Vec2{1, 1});
  }

  Director* director = Director::getInstance();
  Log log;
};

TEST_F(Touches, LowestPriorityFirstThenTheTopmostAndASwallowerKeepsWhatItClaims) {
  handler("back", -1, true);
  handler("button", -52, false);
  handler("older window", -51, true);
  handler("newer window", -51, true);
  // The order is -52, then the two at -51 with the later one first, then -1. The button claims
  // without swallowing, so the touch goes on to the newer window, which swallows it; the older
  // window and the back handler are not asked.
  tap();
  EXPECT_EQ(log, (Log{"button began", "newer window began", "button moved", "newer window moved", "button ended",
                      "newer window ended"}));
}

TEST_F(Touches, AHandlerThatDeclinesPassesTheTouchOnAndHearsNoMore) {
  handler("list", -2, true);
  // Swallowing counts only together with a claim: the cell is set to swallow but answers false, so
  // the list is still asked.
  handler("cell", -3, true, false);
  tap();
  EXPECT_EQ(log, (Log{"cell began", "list began", "list moved", "list ended"}));
}

TEST_F(Touches, InvisibilityOfTheNodeOrAnyAncestorBlocksAndIsAskedAtEveryTouch) {
  Node* panel = Node::create();
  scene().addChild(panel);
  handler("under", 0, true);
  handler("button", -1, true, true, panel);
  // Only the panel is hidden; the button keeps its own visible flag and its listener. Showing the
  // panel again is enough for the button to be served before the one under it.
  panel->setVisible(false);
  tap();
  EXPECT_EQ(log, (Log{"under began", "under moved", "under ended"}));
  log.clear();
  panel->setVisible(true);
  dispatcher().touchBegan(0, {});
  EXPECT_EQ(log, (Log{"button began"}));
}

TEST_F(Touches, ListenersServeOnlyWhileTheirNodeIsInTheScene) {
  // Holds the button while it is out of the scene, so that the same node and listener can enter
  // again.
  RefPtr<Node> button(handler("button", 0, true));
  handler("other", 0, true);
  button->removeFromParent();
  dispatcher().touchBegan(0, {});
  EXPECT_EQ(log, (Log{"other began"}));
  log.clear();
  // Entering again puts it on top of its priority.
  scene().addChild(button.get());
  // Touch 0 was never ended, so this one uses another id. Both handlers have priority 0; the
  // button entered last, is asked first and swallows.
  dispatcher().touchBegan(1, {});
  EXPECT_EQ(log, (Log{"button began"}));
}

TEST_F(Touches, AChildIsServedBeforeItsParentAtEqualPriority) {
  RefPtr<Node> dialog(Node::create());
  handler("dialog button", 0, true, true, dialog.get());
  auto* backdrop = TouchListener::create();
  // push_back returns nothing, so the comma makes true the answer of the lambda.
  backdrop->onBegan = [this](Touch*) { return log.push_back("backdrop began"), true; };
  dialog->addTouchListener(backdrop);
  // The whole tree enters at once, with the backdrop left at its default priority. The button must
  // come first because it is the child, not because it was added later.
  scene().addChild(dialog.get());
  dispatcher().touchBegan(0, {});
  EXPECT_EQ(log, (Log{"dialog button began"}));
}

/// A button that closes its dialog on release and goes on using itself, as alerts do.
struct CloseButton : Node {
  static CloseButton* create() { return static_cast<CloseButton*>((new CloseButton)->autorelease()); }
  CloseButton() {
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [](Touch*) { return true; };
    listener->onEnded = [this](Touch*) {
      // The lines after this use the button although its dialog has left the scene, so the node
      // has to outlive its own callback.
      getParent()->removeFromParent();
      ++clicks;
      setName("closed");
    };
    addTouchListener(listener);
  }
  int clicks = 0;
};

TEST_F(Touches, AButtonMayRemoveItsDialogDuringItsEndAndGoOn) {
  Node* dialog = Node::create();
  auto* button = CloseButton::create();
  dialog->addChild(button);
  scene().addChild(dialog);
  WeakRef<Node> weak(button);
  tap();
  EXPECT_EQ(button->clicks, 1);
  EXPECT_EQ(button->getName(), "closed");
  // The listener is gone from the dispatcher at once, while the button itself can still be read
  // until the frame below releases it.
  EXPECT_EQ(dispatcher().size(), 0u);
  director->frame(0.1f);
  EXPECT_FALSE(weak);
}

TEST_F(Touches, HandlersRemovedDuringDispatchHearNothingMoreAndAddedOnesWaitForTheNextTouch) {
  Node* victim = handler("victim", 0, false);
  Node* late = nullptr;
  auto* killer = TouchListener::create();
  killer->setPriority(-1);
  // Runs before the victim, -1 against 0, and so removes it before it is asked. The late handler
  // at -2 would sort ahead of this one but joined during the dispatch. The check on late keeps the
  // second touch from adding another.
  killer->onBegan = [&](Touch*) {
    victim->removeFromParent();
    if (!late) late = handler("late", -2, false);
    return true;
  };
  scene().addTouchListener(killer);
  tap();
  EXPECT_EQ(log, Log{});
  // Now the late handler takes part and is asked first. The killer runs too but logs nothing, so
  // one entry is expected.
  dispatcher().touchBegan(1, {});
  EXPECT_EQ(log, Log{"late began"});
}

TEST_F(Touches, AListenerWhoseOwnerDiedIsDropped) {
  auto* listener = TouchListener::create();
  listener->onBegan = [this](Touch*) { return log.push_back("ghost"), true; };
  {
    // A node that dies while its listener is registered by hand.
    RefPtr<Node> owner(Node::create());
    listener->setOwner(owner.get());
    dispatcher().add(listener);
    // The frame drops the autorelease reference, leaving owner as the last holder, so the node
    // dies at the closing brace with its listener still registered.
    director->frame(0.1f);
  }
  dispatcher().touchBegan(0, {});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dispatcher().size(), 0u);
}

TEST_F(Touches, TheTouchKnowsWhereItStartedAndWhereItWas) {
  Vec2 start, previous, now;
  auto* listener = TouchListener::create();
  listener->onBegan = [](Touch*) { return true; };
  listener->onEnded = [&](Touch* t) {
    start = t->getStartLocation(), previous = t->getPreviousLocation(), now = t->getLocation();
  };
  scene().addTouchListener(listener);
  dispatcher().touchBegan(7, {1, 1});
  dispatcher().touchMoved(7, {5, 5});
  // The previous location is that of the last event, (5, 5) from the move, and not the start. The
  // shared id 7 ties the three calls to one touch.
  dispatcher().touchEnded(7, {9, 8});
  EXPECT_EQ(start, (Vec2{1, 1}));
  EXPECT_EQ(previous, (Vec2{5, 5}));
  EXPECT_EQ(now, (Vec2{9, 8}));
}

TEST_F(Touches, TheWheelGoesToTheFirstListenerThatTakesIt) {
  std::vector<float> scrolled;
  auto list = [&](int priority, Rect area) {
    auto* listener = TouchListener::create();
    listener->setPriority(priority);
    // The area is a parameter of the helper and is copied, since it is gone when the wheel turns;
    // scrolled lives through the whole test and is captured by reference.
    listener->onScroll = [&scrolled, area](Vec2 at, float dy) {
      if (!area.contains(at)) return false;
      scrolled.push_back(dy);
      return true;
    };
    scene().addTouchListener(listener);
  };
  list(-1, {0, 0, 100, 100});
  list(-2, {200, 0, 100, 100});
  // The list at -2 is asked first but covers x from 200 to 300 and declines, so the one at -1
  // takes the wheel. In the next call x = 150 lies between the two areas, so nobody takes it.
  EXPECT_TRUE(dispatcher().dispatchScroll({50, 50}, -3));
  EXPECT_FALSE(dispatcher().dispatchScroll({150, 50}, 1));
  EXPECT_EQ(scrolled, std::vector<float>{-3});
}

struct Window : Layer {
  static Window* create() { return createWith<Window>(); }
  bool ccTouchBegan(Touch*) override { return ++began, true; }
  void ccTouchEnded(Touch*) override { ++ended; }
  int began = 0, ended = 0;
};

TEST_F(Touches, ALayerServesItsOwnTouchFunctions) {
  auto* window = Window::create();
  // Registered before the layer enters the scene, and still served from its entry. At -12 with
  // swallowing it keeps the tap from the handler at 0.
  window->registerTouches(-12, true);
  handler("under", 0, true);
  scene().addChild(window);
  tap();
  EXPECT_EQ(window->began, 1);
  EXPECT_EQ(window->ended, 1);
  EXPECT_TRUE(log.empty());
  window->unregisterTouches();
  tap();
  EXPECT_EQ(window->began, 1);
}

}  // namespace
}  // namespace engine
