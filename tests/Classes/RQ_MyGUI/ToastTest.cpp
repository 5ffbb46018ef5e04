/*
 * Checks how toast texts are wrapped and how a toast is sized, faded in and removed. A toast is
 * looked up on the scene by its tag, and its panel and label are reached as first children. While
 * one shows, another is dropped, so tests that show several in a row call clean() between them.
 */
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/TextWrap.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

using ToastTest = test::KitFixture;

engine::Node* panelOf(MyToast* toast) { return toast->getChildren().at(0); }
// The cast is unchecked: it holds only while the label is the panel's first child.
engine::Label* labelOf(MyToast* toast) { return static_cast<engine::Label*>(panelOf(toast)->getChildren().at(0)); }

// A line stays below the width: at 30 it takes 29 letters, or 14 wide characters with 28 columns,
// since a fifteenth would reach 30.
TEST(ToastWrap, BreaksBeforeTheCharacterThatFillsTheLine) {
  const std::string wide15 = "一二三四五六七八九十一二三四五";
  const std::pair<std::string, std::string> rows[] = {
      {std::string(29, 'a'), std::string(29, 'a')},
      {std::string(30, 'a'), std::string(29, 'a') + "\na"},
      {wide15, "一二三四五六七八九十一二三四\n五"},
      {"", ""},
      // Four-byte characters count two columns, like any other wide one.
      {"😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀\n😀"},
  };
  for (const auto& [text, wrapped] : rows) EXPECT_EQ(MyToast::insertChangeLine(text, 30), wrapped) << text;
}

TEST(ToastWrap, ACharacterCutShortEndsWithTheText) {
  EXPECT_EQ(MyToast::getBytesOfWord('a'), 1);
  EXPECT_EQ(MyToast::getBytesOfWord(0xE4), 3);
  EXPECT_EQ(MyToast::getBytesOfWord(0xF0), 4);
  const std::string cut = "ab\xE4\xB8";
  // 0xE4 announces three bytes but only two are left, so the length stops at the end of the text
  // instead of running past it.
  EXPECT_EQ(kit::characterLength(cut, 2), 2u);
  EXPECT_EQ(MyToast::insertChangeLine(cut, 30), cut);
  EXPECT_EQ(kit::breakBefore("\xFF", 30), "\xFF");
}

TEST_F(ToastTest, SpacesAndBreaksGoAndThePanelHasItsLeastSize) {
  MyToast::show("a b\nc", 2);
  MyToast* toast = kit::findOnScene<MyToast>(MyToast::kTag);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(labelOf(toast)->getString(), "abc");
  EXPECT_EQ(panelOf(toast)->getContentSize().width, 550);
  MyToast::clean();
  MyToast::show("", 2);
  EXPECT_EQ(panelOf(kit::findOnScene<MyToast>(MyToast::kTag))->getContentSize(), (engine::Size{550, 80}));
  MyToast::clean();
  // 87 letters make three full lines of 29, enough to push the panel past its least width and
  // height.
  MyToast::show(std::string(29 * 3, 'w'), 2);
  engine::Size big = panelOf(kit::findOnScene<MyToast>(MyToast::kTag))->getContentSize();
  EXPECT_GT(big.width, 550);
  EXPECT_GT(big.height, 80);
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(ToastTest, AnyLongTextIsCutToAFewLinesWithinTheWindow) {
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  for (const std::string& text : {std::string(60'000, 'w'), [] {
                                    std::string wide;
                                    while (wide.size() < 60'000) wide += "您的金币不足";
                                    return wide;
                                  }()}) {
    MyToast::show(text, 2);
    MyToast* toast = kit::findOnScene<MyToast>(MyToast::kTag);
    ASSERT_NE(toast, nullptr);
    EXPECT_LT(labelOf(toast)->getString().size(), 400u);
    // The first 29 bytes come before any break in both texts: they are the whole first line of
    // letters, but under ten Chinese characters of the 14 that fit.
    EXPECT_EQ(labelOf(toast)->getString().substr(0, 29), text.substr(0, 29)) << "the text's beginning shows";
    EXPECT_LT(panelOf(toast)->getContentSize().height, window.height) << "it fits the window";
    MyToast::clean();
  }
}

TEST_F(ToastTest, AToastWhileOneShowsIsDroppedAndTheFirstGoesAfterItsTime) {
  MyToast::show("first", 2);
  MyToast::show("second", 1);
  MyToast* toast = kit::findOnScene<MyToast>(MyToast::kTag);
  EXPECT_EQ(labelOf(toast)->getString(), "first");
  EXPECT_EQ(toast->getLocalZOrder(), MyToast::kZ);
  EXPECT_EQ(toastTitle, "first");
  EXPECT_EQ(panelOf(toast)->getOpacity(), 0);
  seconds(0.35f);
  EXPECT_EQ(panelOf(toast)->getOpacity(), 255);
  EXPECT_EQ(labelOf(toast)->getOpacity(), 255);
  // 2.2 seconds have now passed and the toast is still there, so its 2 seconds are not the whole
  // of its life; by 2.4 it is gone.
  seconds(1.85f);
  EXPECT_NE(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
  seconds(0.2f);
  EXPECT_EQ(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
  // The dropped toast never replaced the title, and the title outlives the toast that set it.
  EXPECT_EQ(toastTitle, "first");
  MyToast::show("third", 1);
  EXPECT_NE(kit::findOnScene<MyToast>(MyToast::kTag), nullptr);
}

}  // namespace
