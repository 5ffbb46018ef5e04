/*
 * Builds small node trees under a running scene and checks their order, look-ups, removal and
 * coordinates. The scene is held by the Director singleton, which the fixture resets before and
 * after a test so that no tree carries over. Nodes are autoreleased, so a node taken out of the
 * tree lives on until the frame ends, and the removal tests rest on that.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Badge : public Node {
 public:
  static Badge* create() { return static_cast<Badge*>((new Badge)->autorelease()); }
};

struct SceneFixture : testing::Test {
  SceneFixture() {
    Director::getInstance()->reset();
    Director::getInstance()->runWithScene(Scene::create());
  }
  ~SceneFixture() override { Director::getInstance()->reset(); }
  Scene& scene() { return *Director::getInstance()->getRunningScene(); }
};

using NodeTree = SceneFixture;

TEST_F(NodeTree, ChildrenAreOrderedByZThenByArrival) {
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  scene().addChild(a, 2);
  scene().addChild(b, 1);
  scene().addChild(c, 1);
  EXPECT_EQ(scene().getChildren(), (std::vector<Node*>{b, c, a}));
  // The same z again still counts as a new arrival: b moves behind c.
  scene().reorderChild(b, 1);
  EXPECT_EQ(scene().getChildren(), (std::vector<Node*>{c, b, a}));
}

TEST_F(NodeTree, TagLookUpsCheckTheKindOfNode) {
  Node* plain = Node::create();
  Badge* badge = Badge::create();
  scene().addChild(plain, 0, 1001);
  scene().addChild(badge, 0, 1001);
  EXPECT_EQ(scene().getChildByTag(1001), plain);
  // The plain node has the same tag and came first, so the look-up has to pass over it to reach
  // the badge.
  EXPECT_EQ(scene().getChildByTag<Badge>(1001), badge);
  EXPECT_EQ(scene().getChildByTag<Scene>(1001), nullptr);
}

class SelfRemover : public Node {
 public:
  static SelfRemover* create() { return static_cast<SelfRemover*>((new SelfRemover)->autorelease()); }
  void leave(float) {
    removeFromParent();
    // Still alive here: the last reference is dropped with the frame.
    setName("left");
    *seen = getName();
  }
  std::string* seen = nullptr;
};

TEST_F(NodeTree, ANodeThatRemovesItselfLivesUntilTheFrameEnds) {
  std::string seen;
  auto* node = SelfRemover::create();
  node->seen = &seen;
  scene().addChild(node);
  node->scheduleOnce(&SelfRemover::leave, 0);
  // A weak reference keeps nothing alive, so it can tell whether the node is gone once the frame
  // has run the callback and ended.
  WeakRef<Node> weak(node);
  Director::getInstance()->frame(0.1f);
  EXPECT_EQ(seen, "left");
  EXPECT_FALSE(weak);
}

/// Leaves its parent as it leaves the scene, as a pop-up that closes itself does.
class LeavesOnExit : public Node {
 public:
  static LeavesOnExit* create() { return static_cast<LeavesOnExit*>((new LeavesOnExit)->autorelease()); }
  // Runs while the parent is already removing this node, so the removal is entered a second time
  // from within.
  void onExit() override {
    Node::onExit();
    removeFromParent();
  }
  void cleanup() override {
    Node::cleanup();
    removeFromParent(false);
  }
};

TEST_F(NodeTree, AChildThatLeavesAgainWhileBeingRemovedIsRemovedOnce) {
  Node* kept = Node::create();
  scene().addChild(kept);
  for (bool cleanup : {false, true}) {
    auto* child = LeavesOnExit::create();
    scene().addChild(child);
    scene().removeChild(child, cleanup);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(scene().getChildren(), (std::vector<Node*>{kept}));
  }
  auto* last = LeavesOnExit::create();
  scene().addChild(last);
  scene().removeAllChildren();
  EXPECT_TRUE(scene().getChildren().empty());
  Director::getInstance()->frame(0.1f);
}

TEST_F(NodeTree, PositionNamesTheAnchorUnlessTheAnchorIsIgnored) {
  Node* node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 100);
  // 200 - 0.5 * 100 = 150 and 100 - 0.5 * 50 = 75.
  EXPECT_EQ(node->getBoundingBox(), Rect(150, 75, 100, 50));
  node->ignoreAnchorPointForPosition(true);
  EXPECT_EQ(node->getBoundingBox(), Rect(200, 100, 100, 50));
}

TEST_F(NodeTree, WorldPositionsAreValidBeforeEntry) {
  Node* outer = Node::create();
  Node* inner = Node::create();
  outer->setPosition(100, 100);
  outer->setScale(2);
  inner->setPosition(10, 5);
  outer->addChild(inner);
  // The outer scale applies to the inner position: 100 + 2 * 10 = 120 and 100 + 2 * 5 = 110.
  EXPECT_EQ(inner->convertToWorldSpace({0, 0}), (Vec2{120, 110}));
  EXPECT_EQ(inner->convertToNodeSpace({120, 110}), (Vec2{0, 0}));
}

TEST_F(NodeTree, SkewLeansTheBoxWithoutMovingItsAnchor) {
  Node* node = Node::create();
  node->setContentSize({100, 100});
  node->setSkewX(45);
  // tan 45° is 1, so a point 100 up shifts 100 sideways, while the bottom edge stays at y = 0.
  EXPECT_NEAR(node->convertToWorldSpace({0, 100}).x, 100, 1e-3);
  EXPECT_NEAR(node->convertToWorldSpace({100, 0}).y, 0, 1e-3);
}

}  // namespace
}  // namespace engine
