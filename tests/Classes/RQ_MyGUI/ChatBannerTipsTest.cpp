/*
 * Checks chat bubbles, the winner banner and the loading tip by building them, letting the
 * fixture's clock run and reading the resulting nodes. Bubbles are measured at once, since their
 * setters lay them out directly, while the banner and the tip are looked at again after set
 * amounts of time. Several tests end by checking that the fixture's list of missing things is
 * empty.
 */
#include <functional>

#include "RQ_MyGUI/ChatLabel.h"
#include "RQ_MyGUI/RQ_BetWinPlayerTip.h"
#include "RQ_MyGUI/RQ_NetAvatar.h"
#include "RQ_MyGUI/RQ_TipsLayer.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

using ChatBannerTips = test::KitFixture;

// Even without text the bubble keeps a size of 74 by 60. The later calls tell a setter that builds
// from one that does not: the bubble pointer survives `setContextRT`, and after `setContextRR` the
// node holds two children, where pieces left over from the first build would raise the count.
TEST_F(ChatBannerTips, AnEmptyBubbleHasItsLeastSize) {
  ChatLabel* chat = ChatLabel::create();
  chat->setContextLL("", 20);
  EXPECT_EQ(chat->bubble()->getContentSize(), (engine::Size{74, 60}));
  // Each call rebuilds the bubble; the unbuilt variant leaves it as it is.
  engine::NineSlice* bubble = chat->bubble();
  chat->setContextRT("长长的一句话", 20);
  EXPECT_EQ(chat->bubble(), bubble);
  chat->setContextRR("你好", 20);
  EXPECT_EQ(chat->getChildrenCount(), 2u);
  EXPECT_TRUE(missing().empty());
}

TEST_F(ChatBannerTips, EachBubblePointsItsCornerAtTheOrigin) {
  using Set = void (ChatLabel::*)(const std::string&, int);
  // The flags say on which side of the origin the bubble lies. For LT they are false and true: the
  // left edge is at x 0 and the top edge at y 0, so its top left corner touches the origin.
  struct Row {
    const char* what;
    Set set;
    bool leftOfOrigin, belowOrigin;
  };
  const Row rows[] = {
      {"LL", &ChatLabel::setContextLL, true, false},  {"RR", &ChatLabel::setContextRR, false, false},
      {"RB", &ChatLabel::setContextRB, true, false},  {"LT", &ChatLabel::setContextLT, false, true},
      {"LB", &ChatLabel::setContextLB, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ChatLabel* chat = ChatLabel::create();
    (chat->*row.set)("大家好，我来了 hello", 20);
    engine::Rect box = chat->bubble()->getBoundingBox();
    EXPECT_FLOAT_EQ(row.leftOfOrigin ? box.maxX() : box.minX(), 0);
    EXPECT_FLOAT_EQ(row.belowOrigin ? box.maxY() : box.minY(), 0);
    // The text stays inside its bubble.
    engine::Rect text = chat->label()->getBoundingBox();
    // Both boxes are upright rectangles, so two opposite corners inside prove that the whole text
    // is inside.
    EXPECT_TRUE(box.contains(text.origin) && box.contains({text.maxX(), text.maxY()}));
    EXPECT_GE(box.size.width, text.size.width + 30);
  }
}

// A line stays below the given number of columns instead of filling it. With 10 columns and two
// per Chinese character, four characters take 8 and a fifth would reach 10, so the break comes
// after four. With 4 columns, three Latin letters fit. The last row ends in two bytes of a
// three-byte UTF-8 character.
TEST_F(ChatBannerTips, TextWrapsByColumnsWithoutBreakingACharacter) {
  ChatLabel* chat = ChatLabel::create();
  struct Row {
    std::string text;
    int columns;
    std::string shown;
  };
  const Row rows[] = {
      {"一二三四五六七八", 10, "一二三四\n五六七八"},
      {"ab cd\nef", 4, "abc\ndef"},    // spaces and breaks go first
      {"😀😀😀😀", 6, "😀😀\n😀😀"},           // four bytes, two columns
      {"a\xe4\xb8", 10, "a\xe4\xb8"},  // a cut character stays as it came
  };
  for (const Row& row : rows) {
    chat->setContextLB(row.text, row.columns);
    EXPECT_EQ(chat->label()->getString(), row.shown);
  }
}

struct WinnerBanner : test::KitFixture {
  WinnerBanner() { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist"); }
  static engine::Widget* view(RQ_BetWinPlayerTip* tip) { return kit::widget(tip->root(), "bgView"); }
};

// Follows one banner through its life: it starts at `kAway`, stands at `kShown` after 0.55 s, is
// still there at 2.95 s and has left the scene by 3.55 s.
TEST_F(WinnerBanner, DropsInShowsTheWinnerAndGoes) {
  RQ_BetWinPlayerTip* tip = RQ_BetWinPlayerTip::start(1, "老周", 98'000'000, 3, "gg_3.png", 7);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->getTag(), RQ_BetWinPlayerTip::kTag);
  EXPECT_EQ(view(tip)->getPosition(), RQ_BetWinPlayerTip::kAway);
  EXPECT_EQ(kit::widget<engine::Text>(tip->root(), "userName")->getString(), "老周");
  // 98,000,000 divided by 10,000 is 9800, a whole number, so no decimals follow.
  EXPECT_EQ(kit::widget<engine::Text>(tip->root(), "gold_num")->getString(), "9800万");
  auto* vip = kit::widget<engine::ImageView>(tip->root(), "vip");
  EXPECT_TRUE(vip->isVisible());
  // Level 3 picks the picture by its number padded to two digits.
  EXPECT_EQ(vip->getTextureFile(), "03.png");
  engine::Widget* head = kit::widget(tip->root(), "head_img");
  EXPECT_EQ(head->getOpacity(), 0);
  // The size is asserted before the first entry is read, as indexing an empty list would be
  // undefined. The head itself is transparent and carries the avatar.
  ASSERT_EQ(head->getNodes().size(), 1u);
  auto* avatar = dynamic_cast<RQ_NetAvatar*>(head->getNodes()[0]);
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->getContentSize(), (engine::Size{70, 70}));

  seconds(0.55f);
  EXPECT_EQ(view(tip)->getPosition(), RQ_BetWinPlayerTip::kShown);
  seconds(2.4f);
  EXPECT_EQ(view(tip)->getPosition(), RQ_BetWinPlayerTip::kShown);
  seconds(0.6f);
  // Gone, and let go at the end of that frame.
  EXPECT_EQ(kit::findOnScene<RQ_BetWinPlayerTip>(RQ_BetWinPlayerTip::kTag), nullptr);
  EXPECT_TRUE(missing().empty());
}

// Equal arguments still make a second banner, so an open one is neither reused nor replaced. Level
// 0 hides the badge, and 5,000 is below 10,000 and thus written out in full.
TEST_F(WinnerBanner, WithoutAVipLevelNoBadgeAndASecondBannerStandsBesideTheFirst) {
  RQ_BetWinPlayerTip* first = RQ_BetWinPlayerTip::start(0, "小满", 5'000, 0, "", 8);
  RQ_BetWinPlayerTip* second = RQ_BetWinPlayerTip::start(0, "小满", 5'000, 0, "", 8);
  EXPECT_NE(first, second);
  EXPECT_EQ(scene().getChildrenCount(), 2u);
  EXPECT_FALSE(kit::widget(first->root(), "vip")->isVisible());
  EXPECT_EQ(kit::widget<engine::Text>(first->root(), "gold_num")->getString(), "5000");
}

// The text is read at 0, 2, 4 and 6 seconds and must be the same each time. Stopping hides the
// label and starting shows it again.
TEST_F(ChatBannerTips, TheLoadingTipShowsItsOneTextAndKeepsIt) {
  RQ_TipsLayer* tips = RQ_TipsLayer::create();
  scene().addChild(tips);
  for (int interval = 0; interval < 4; ++interval) {
    EXPECT_EQ(tips->label()->getString(), "正在加载房间信息,马上就开始...");
    seconds(2);
  }
  EXPECT_EQ(tips->label()->getPosition(), (engine::Vec2{640, 40}));
  tips->stopTip();
  EXPECT_FALSE(tips->label()->isVisible());
  tips->startTip();
  EXPECT_TRUE(tips->label()->isVisible());
}

}  // namespace
