/*
 * Checks widget trees without touches or frames: name lookup, attached nodes, cloning and world
 * positions. The trees are built from loose widgets and never added to the scene, so what is
 * checked holds before entry. Lookup misses are read back from Missing, which the fixture empties
 * before each test.
 */
#include "engine/ui/Widget.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// A distinct type, so that a lookup by type can pass over a plain Widget of the same name.
class Badge : public Widget {
 public:
  static Badge* create() { return createWith<Badge>(); }
};

using Widgets = UiFixture;

TEST_F(Widgets, LookUpsAreScopedToTheSubtreeAndCheckTheType) {
  Widget* root = box("root", {0, 0, 100, 100});
  Widget* left = box("left", {0, 0, 50, 50});
  Widget* right = box("right", {50, 0, 50, 50});
  Widget* leftTitle = box("title", {0, 0, 10, 10});
  Badge* rightTitle = Badge::create();
  rightTitle->setName("title");
  root->addChild(left);
  root->addChild(right);
  left->addChild(leftTitle);
  right->addChild(rightTitle);

  EXPECT_EQ(seekWidgetByName(left, "title"), leftTitle);
  EXPECT_EQ(seekWidgetByName(right, "title"), rightTitle);
  // Both branches hold a "title"; the plain search returns the one in the branch added first,
  // while asking for a Badge goes on to the right branch.
  EXPECT_EQ(seekWidgetByName(root, "title"), leftTitle);
  EXPECT_EQ(seekWidgetByName<Badge>(root, "title"), rightTitle);
  EXPECT_EQ(right->getChildByName("title"), rightTitle);
  // getChildByName looks at direct children only, and its miss is not noted in Missing. A miss by
  // seekWidgetByName is, as the start widget's name, a slash and the name sought.
  EXPECT_EQ(root->getChildByName("title"), nullptr);
  EXPECT_TRUE(Missing::entries().empty());
  EXPECT_EQ(seekWidgetByName(left, "close"), nullptr);
  ASSERT_EQ(Missing::entries().size(), 1u);
  EXPECT_EQ(Missing::entries()[0].name, "left/close");
}

TEST_F(Widgets, AttachedNodesAreKeptApartFromChildWidgets) {
  Widget* holder = box("head", {0, 0, 80, 80});
  Widget* dot = box("dot", {0, 0, 10, 10});
  Node* avatar = Node::create();
  holder->addChild(dot);
  // 7 is the tag by which the node is found below.
  holder->addNode(avatar, 2, 7);
  EXPECT_EQ(holder->getNodes(), std::vector<Node*>{avatar});
  EXPECT_EQ(holder->getNodeByTag(7), avatar);

  holder->removeAllNodes();
  EXPECT_TRUE(holder->getNodes().empty());
  // No frame has run since the removal, so the detached node can still be read.
  EXPECT_EQ(avatar->getParent(), nullptr);
  EXPECT_EQ(holder->getChildByName("dot"), dot);
  EXPECT_EQ(holder->getChildWidgets(), std::vector<Widget*>{dot});
}

TEST_F(Widgets, ClonesAreDeepAndIndependent) {
  Recorder recorder;
  Widget* row = box("moban", {10, 20, 200, 40});
  Widget* label = box("label", {5, 5, 50, 20}, false);
  // The order 3, the label's disabled touch and the row's opacity 0 are each looked for in the
  // copy. The attached node is there to show that clones leave such nodes out.
  row->addChild(label, 3);
  row->addNode(Node::create());
  row->setOpacity(0);
  recorder.listen(row);

  Widget* copy = row->clone();
  Widget* copiedLabel = copy->getChildByName("label");
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_NE(copiedLabel, label);
  EXPECT_EQ(copiedLabel->getLocalZOrder(), 3);
  EXPECT_EQ(copiedLabel->getBoundingBox(), label->getBoundingBox());
  EXPECT_FALSE(copiedLabel->isTouchEnabled());
  EXPECT_EQ(copy->getOpacity(), 0);
  EXPECT_TRUE(copy->getNodes().empty());

  // Changes to the copy and its child must leave the originals as they were.
  copiedLabel->setName("changed");
  copy->setPosition(0, 0);
  EXPECT_EQ(label->getName(), "label");
  EXPECT_EQ(row->getPosition(), (Vec2{10, 20}));
}

TEST_F(Widgets, WorldPositionsAreValidBeforeEntry) {
  Widget* panel = box("panel", {100, 200, 300, 300});
  Widget* button = box("button", {10, 20, 50, 50});
  panel->addChild(button);
  EXPECT_FALSE(button->isRunning());
  // Positions add up through the parents: (100, 200) + (10, 20) = (110, 220). The button reaches
  // to (160, 270), so (115, 225) hits it.
  EXPECT_EQ(button->convertToWorldSpace({0, 0}), (Vec2{110, 220}));
  EXPECT_TRUE(button->hitTest({115, 225}));
}

}  // namespace
}  // namespace engine
