/*
 * Opens the alert and the rules dialog, closes them by button, back key or countdown, and checks
 * the result their owner hears: 1 for confirming, 3 for closing or going back. An alert is found
 * on the scene by tag and type, so `start` can hand back one that is already open. A removed alert
 * is given one frame to go before the next is opened. The model's `alertOpen` flag is shared state
 * that the fixture sets and closing clears.
 */
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace {

struct Owner : engine::Ref {
  std::vector<int> results;
  void onResult(int result) { results.push_back(result); }
};

struct CommAlertTest : test::KitFixture {
  engine::RefPtr<Owner> owner{new Owner};
  CommAlertTest() {
    owner->release();
    // Set beforehand, so that a test can see the closing alert clear it.
    RQ_ZJHModel::getInstance()->alertOpen = true;
  }
  RQ_CommAlert* open(int frame, int type) {
    RQ_CommAlert* alert = RQ_CommAlert::start(frame, type);
    alert->setSelector(owner.get(), &Owner::onResult);
    frames(15);  // past the opening animation
    return alert;
  }
  // Taps the world position of the widget's own zero point, so the tests need no coordinates and
  // follow the layout of whichever panel is shown.
  static void tapOn(engine::Widget* w) {
    engine::Vec2 at = w->convertToWorldSpaceAR({});
    tap(at.x, at.y);
  }
  static std::string buttonText(RQ_CommAlert* alert) {
    return kit::widget<engine::Text>(kit::widget(alert->panel(), "assure"), "label")->getString();
  }
};

// No frame passes between the two taps, so the second one comes while the alert is already closed.
// It must add neither a result nor a click sound.
TEST_F(CommAlertTest, ConfirmAndCloseReportOnceAndRemoveTheAlert) {
  const std::pair<const char*, int> rows[] = {{"assure", 1}, {"close", 3}};
  for (auto [button, result] : rows) {
    owner->results.clear();
    RQ_CommAlert* alert = open(0, 0);
    engine::Widget* w = kit::widget(alert->panel(), button);
    tapOn(w);
    tapOn(w);
    EXPECT_EQ(owner->results, std::vector<int>{result}) << button;
    EXPECT_EQ(kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag), nullptr) << button;
    EXPECT_FALSE(RQ_ZJHModel::getInstance()->alertOpen);
    EXPECT_EQ(clicks(), 1) << button;
    sounds->clear();
    frames(1);
  }
}

// The back key gives 3 like the close button, but without a click sound. It also works for type 3,
// whose close button is hidden.
TEST_F(CommAlertTest, TheBackKeyCancelsEveryKind) {
  for (int type : {0, 1, 2, 3}) {
    owner->results.clear();
    open(type == 1 ? 1 : 0, type);
    back();
    EXPECT_EQ(owner->results, std::vector<int>{3}) << type;
    frames(1);
  }
  EXPECT_EQ(clicks(), 0);
}

// While an alert is open, `start` ignores its arguments: frame 1 and type 3 are asked for, yet the
// type stays 0. Text, font size and owner can still be replaced, and only the last owner hears the
// result.
TEST_F(CommAlertTest, StartReturnsTheOpenAlertWhoseTextAndOwnerAreReplaced) {
  RQ_CommAlert* first = open(0, 0);
  first->setContent("一", 28);
  engine::RefPtr<Owner> second(new Owner);
  second->release();
  RQ_CommAlert* again = RQ_CommAlert::start(1, 3);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->type(), 0);
  again->setContent("二", 30);
  again->setSelector(second.get(), &Owner::onResult);
  auto* content = kit::widget<engine::Text>(first->panel(), "content");
  EXPECT_EQ(content->getString(), "二");
  EXPECT_EQ(content->getFontSize(), 30);
  back();
  EXPECT_TRUE(owner->results.empty());
  EXPECT_EQ(second->results, std::vector<int>{3});
}

// Frame and type are chosen independently. The last row uses type 7, which has no title of its own
// here and shows the same one as type 0; frame 2 shows the middle panel like frame 1.
TEST_F(CommAlertTest, TheFrameChoosesThePanelAndTheTypeItsTitle) {
  struct Row {
    int frame, type;
    const char* panel;
    const char* title;
  };
  const Row rows[] = {
      {0, 0, "smallBg", "zjh_comm/nn_comm_tisi_title.png"},
      {1, 1, "middleBg", "zjh_comm/nn_comm_mianzeshengming.png"},
      {0, 2, "smallBg", "zjh_comm/nn_chankan_email.png"},
      {2, 7, "middleBg", "zjh_comm/nn_comm_tisi_title.png"},
  };
  for (const Row& row : rows) {
    RQ_CommAlert* alert = open(row.frame, row.type);
    // Goes through all three panels, so a second one left visible would also be noticed.
    for (const char* name : {"smallBg", "middleBg", "bigBg"}) {
      EXPECT_EQ(kit::widget(alert->root(), name)->isVisible(), std::string(name) == row.panel) << name;
    }
    EXPECT_EQ(kit::widget<engine::ImageView>(alert->panel(), "title")->getTextureFile(), row.title);
    // Full scale shows that the opening animation is over after the 15 frames that `open` waits.
    EXPECT_EQ(alert->panel()->getScale(), 1);
    RQ_CommAlert::stop();
    // Lets the stopped alert go, so that the next row gets a new one instead of the old.
    frames(1);
  }
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

TEST_F(CommAlertTest, TypeThreeCountsDownAndConfirmsItselfOnce) {
  // Started directly rather than through `open`, whose 15 frames would already use up part of the
  // countdown.
  RQ_CommAlert* alert = RQ_CommAlert::start(0, 3);
  alert->setSelector(owner.get(), &Owner::onResult);
  EXPECT_FALSE(kit::widget(alert->panel(), "close")->isVisible());
  std::vector<std::string> texts{buttonText(alert)};
  for (int second = 1; second <= 3; ++second) {
    seconds(1);
    texts.push_back(buttonText(alert));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"确定（3s）", "确定（2s）", "确定（1s）", "确定（0s）"}));
  EXPECT_TRUE(owner->results.empty());
  // The text reaches 0 after three seconds, but the alert confirms itself only in the fourth.
  // Three more seconds then show that it does so once.
  seconds(1);
  EXPECT_EQ(owner->results, std::vector<int>{1});
  seconds(3);
  EXPECT_EQ(owner->results, std::vector<int>{1});
  EXPECT_EQ(kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag), nullptr);
}

TEST_F(CommAlertTest, ConfirmingBeforeTheCountdownEndsStopsIt) {
  RQ_CommAlert* alert = open(0, 3);
  tapOn(kit::widget(alert->panel(), "assure"));
  // Five seconds are longer than the whole countdown, so a timer still running would add a second
  // result.
  seconds(5);
  EXPECT_EQ(owner->results, std::vector<int>{1});
}

// With both on the scene under one tag, each lookup must check the type as well. `start` of the
// alert therefore makes a new one beside the rules dialog, and `stop` removes just the alert.
TEST_F(CommAlertTest, TheRulesDialogSharesTheTagButIsNeverTakenForTheAlert) {
  RQ_YuLeTip* rules = RQ_YuLeTip::start(0, 0);
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(RQ_YuLeTip::start(5, 5), rules);
  auto* scroll = kit::widget<engine::ScrollView>(rules->root(), "scroll");
  EXPECT_EQ(scroll->getInnerContainerSize(), (engine::Size{858, 1300}));
  EXPECT_EQ(scroll->getInnerContainer()->getChildrenCount(), 4u);
  RQ_CommAlert* alert = RQ_CommAlert::start(0, 0);
  ASSERT_NE(alert, nullptr);
  // The two classes are compared through their common base, since pointers to unrelated classes
  // cannot be compared directly.
  EXPECT_NE(static_cast<engine::Node*>(alert), static_cast<engine::Node*>(rules));
  RQ_CommAlert::stop();
  EXPECT_EQ(kit::findOnScene<RQ_YuLeTip>(RQ_YuLeTip::kTag), rules);
  rules->setSelector(owner.get(), &Owner::onResult);
  tapOn(kit::widget(rules->root(), "close"));
  EXPECT_EQ(owner->results, std::vector<int>{3});
  EXPECT_EQ(scene().getChildrenCount(), 0u);
  EXPECT_EQ(missing(), std::vector<std::string>{});
}

}  // namespace
