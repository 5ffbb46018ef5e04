/*
 * Tests a button's press, release and drag, its choice of callback, and the pictures and texts
 * placed on it. The fixture centres a 120 x 120 button on the screen with a tag, a picture and a
 * plain callback, and its owner notes each call as text, so both the order and the kind of call
 * can be compared. Where it matters whether a touch passes through, a handler at priority 0 stands
 * beneath the button.
 */
#include "RQ_MyGUI/MyButton.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

constexpr engine::Vec2 kAt{640, 360};

struct Owner : engine::Ref {
  std::vector<std::string> heard;
  void byTag(int tag) { heard.push_back("tag " + std::to_string(tag)); }
  void plain() { heard.push_back("plain"); }
  void byName(std::string name) { heard.push_back("name " + name); }
};

struct MyButtonTest : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  MyButton* button = MyButton::create({120, 120});
  MyButtonTest() {
    owner->release();
    // The frames are loaded first, because setItem below names pictures by their frame.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist");
    button->setItem("coin.png", "red_dot.png");
    button->setPosition(kAt);
    button->setTag(7);
    button->setSelector(owner.get(), &Owner::plain);
    scene().addChild(button);
  }
  // A press scales the picture and not the button, so this is where the growth shows.
  float scale() const { return button->picture()->getScale(); }
  void drag(float dy) {
    touches().touchBegan(0, kAt);
    touches().touchMoved(0, {kAt.x, kAt.y + dy});
    touches().touchEnded(0, {kAt.x, kAt.y + dy});
  }
};

TEST_F(MyButtonTest, APressGrowsThePictureAndTheReleaseReports) {
  touches().touchBegan(0, kAt);
  EXPECT_FLOAT_EQ(scale(), 1.12f);
  touches().touchEnded(0, kAt);
  EXPECT_FLOAT_EQ(scale(), 1);
  button->setMyScale(0.8f);
  touches().touchBegan(0, kAt);
  // The growth is no fixed factor: 0.8 x 1.12 would be 0.896, but 0.9 is expected.
  EXPECT_FLOAT_EQ(scale(), 0.9f);
  touches().touchEnded(0, kAt);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  EXPECT_EQ(owner->heard, (std::vector<std::string>{"plain", "plain"}));
  EXPECT_EQ(clicks(), 2);
  // Turns off the sound only. The callback still comes, so three calls stand against two clicks
  // heard.
  button->clickSound = -1;
  tap(kAt.x, kAt.y);
  EXPECT_EQ(owner->heard.size(), 3u);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(MyButtonTest, LeavingBeforeTheReleaseReportsNothing) {
  touches().touchBegan(0, kAt);
  // Well outside the button, which reaches from 580 to 700 across and from 300 to 420 up.
  touches().touchMoved(0, {900, 600});
  EXPECT_FALSE(button->isPressed());
  touches().touchEnded(0, {900, 600});
  EXPECT_TRUE(owner->heard.empty());
  EXPECT_EQ(clicks(), 0);
}

TEST_F(MyButtonTest, InAListAMoveOfMoreThanFivePointsGivesUpThePress) {
  // With false, the button gives up a press that moves too far and lets the touch through to what
  // lies beneath, as a scrolling list needs. Both drags therefore reach the handler below.
  button->setClickTernent(false);
  button->registerTouchLevel();
  test::Beneath list(0);
  drag(6);
  EXPECT_TRUE(owner->heard.empty());
  drag(5);
  EXPECT_EQ(owner->heard, std::vector<std::string>{"plain"});
  EXPECT_EQ(list.began, 2);
}

TEST_F(MyButtonTest, ADisabledButtonSwallowsAndReportsNothing) {
  button->setEnabled(false);
  test::Beneath below(0);
  tap(kAt.x, kAt.y);
  EXPECT_TRUE(owner->heard.empty());
  EXPECT_EQ(below.began, 0);
  // Hidden is not the same as disabled: a hidden button lets the touch pass even when enabled.
  button->setVisible(false);
  button->setEnabled(true);
  tap(kAt.x, kAt.y);
  EXPECT_EQ(below.began, 1);
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(MyButtonTest, TheFirstSlotSetOfIntPlainAndNameIsCalled) {
  button->setTagName("buy");
  // The fixture's plain callback is still set and comes before the one by name, so the first tap
  // calls plain. The int callback set next comes before both.
  button->setSelector(owner.get(), &Owner::byName);
  tap(kAt.x, kAt.y);
  button->setSelector(owner.get(), &Owner::byTag);
  tap(kAt.x, kAt.y);
  EXPECT_EQ(owner->heard, (std::vector<std::string>{"plain", "tag 7"}));
}

TEST_F(MyButtonTest, ATouchAboveTheFrameLimitIsNotTaken) {
  // The button's centre is at height 360, above the limit of 300, so the tap goes to the handler
  // below.
  button->setTouchFrameSize(1, 300);
  test::Beneath below(0);
  tap(kAt.x, kAt.y);
  EXPECT_EQ(below.began, 1);
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(MyButtonTest, PicturesAndTextsOnTheButton) {
  std::size_t before = button->getChildrenCount();
  button->setItemByText("");
  EXPECT_EQ(button->getChildrenCount(), before);
  button->setItemByText("买");
  button->setItemByText("二", 24, {10, -4});
  // The offset counts from the button's centre: (60 + 10, 60 - 4) = (70, 56).
  EXPECT_EQ(button->getChildren().back()->getPosition(), (engine::Vec2{70, 56}));
  button->setItemTextByAbsoPath("Common/coin.png");
  button->setItemTextByAbsoPath("Common/coin_big.png");
  // Two texts and one picture: texts add up, while the second picture takes the place of the
  // first.
  EXPECT_EQ(button->getChildrenCount(), before + 3);
  EXPECT_EQ(button->getChildByTag(MyButton::kLabelTag)->getPosition(), (engine::Vec2{60, 63}));
  button->setItemTextByAbsoPath("Common/coin.png", engine::Vec2{10, -10});
  button->setItemTextByAbsoPath("Common/coin.png", engine::Vec2{20, -20});
  // Again the later call wins: (60 + 20, 60 - 20) = (80, 40).
  EXPECT_EQ(button->getChildByTag(MyButton::kOffsetPictureTag)->getPosition(), (engine::Vec2{80, 40}));
  button->setItemTextByJiuGongIcon(true, "zjh_comm/panel.png", {}, 100, 40);
  EXPECT_EQ(button->getChildByTag(MyButton::kIconTag)->getContentSize(), (engine::Size{100, 40}));
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
