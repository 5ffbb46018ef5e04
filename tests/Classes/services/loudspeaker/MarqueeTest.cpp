/*
 * Runs the scrolling line bar on a scene with simulated time. Lines enter through the shared
 * model's command handler, and the bar picks them up on its own clock, so a test must let seconds
 * pass between hearing a line and looking at it. The same model holds the room kind that shapes a
 * bar and the open windows that silence its taps or keep it hidden.
 */
#include <gtest/gtest.h>

#include "core/model/RQ_ZJHModel.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "tests/Classes/RQ_MyGUI/KitFixture.h"

namespace test {
namespace {

struct Marquee : KitFixture {
  // The model is shared by all tests in the process, so counters, room kind and window flags are
  // reset here; otherwise a line counted by one test would shift the clock of the next.
  Marquee() {
    RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
    model->labaCount = model->labaBarRead = model->labaBarTicks = 0;
    model->marqueeMode = 3;
    model->userCentreOpen = model->worldChatOpen = false;
  }
  // Delivers a line as a received command. It only reaches the model here; the bar shows it at a
  // later tick.
  static void hear(const std::string& name, const std::string& text) {
    Json::Value line(Json::objectValue);
    line["cmd"] = 4003;
    line["name"] = name;
    line["sex"] = 1;
    line["vlevel"] = 2;
    line["str"] = text;
    RQ_ZJHModel::getInstance()->handler_cmd(line);
  }
  RQ_Marquee* bar() {
    RQ_Marquee* made = RQ_Marquee::create();
    scene().addChild(made);
    return made;
  }
};

TEST_F(Marquee, ALineRisesInRestsThenScrollsOutAtSeventyFivePointsASecond) {
  RQ_Marquee* shown = bar();
  hear("清风", "今晚龙虎斗");
  seconds(3.05f);  // three ticks of the clock
  ASSERT_EQ(RQ_ZJHModel::getInstance()->labaBarRead, 1);
  engine::Node* line = shown->currentLine();
  ASSERT_TRUE(line);
  const float start = line->getPositionX();
  seconds(1.4f);
  // Still resting after 1.4 seconds, so the position has to be exactly the same.
  EXPECT_EQ(line->getPositionX(), start);
  seconds(1.1f);
  // The rest ends about 0.1 seconds into the last 1.1, which leaves one second of scrolling, or 75
  // points. The tolerance of 6 points stands for 0.08 seconds.
  EXPECT_NEAR(start - line->getPositionX(), 75, 6);
}

TEST_F(Marquee, NarrowerInTheRedBlackRoomOnly) {
  for (auto [kind, width] : {std::pair{1, 560}, {3, 638}, {2, 638}}) {
    // The kind is set before create, and each kind gets its own bar: 1 gives 560, while 3 and 2
    // give 638.
    RQ_ZJHModel::getInstance()->marqueeMode = kind;
    EXPECT_EQ(RQ_Marquee::create()->barWidth(), width) << kind;
  }
}

TEST_F(Marquee, TheScrollingAreaKeepsItsPlaceOnTheBackgroundForEveryHostKind) {
  // The background stands right of centre in some rooms; the text must still start right of its loudspeaker.
  float expected = 0;
  // Kind 3 must come first, because it sets the inset the other kinds are compared with.
  for (int kind : {3, 1, 2, 4}) {
    RQ_ZJHModel::getInstance()->marqueeMode = kind;
    RQ_Marquee* made = RQ_Marquee::create();
    engine::Node* background = made->getChildByTag(RQ_Marquee::kBackgroundTag);
    engine::Node* area = made->getChildByTag(RQ_Marquee::kScrollAreaTag);
    ASSERT_TRUE(background && area) << kind;
    // Measured from the background's left edge, so a background that is shifted as a whole does
    // not change the result.
    const float inset = area->getPositionX() - background->getBoundingBox().minX();
    if (kind == 3) expected = inset;
    EXPECT_EQ(inset, expected) << kind;
  }
  EXPECT_GT(expected, 0);
}

struct Taps : engine::Ref {
  std::vector<int> codes;
  void heard(int code) { codes.push_back(code); }
};

TEST_F(Marquee, ATapAsksForTheWorldChatUnlessItOrTheProfileIsOpen) {
  // Where the hall puts it: its top edge at y 619, touch level 11.
  RQ_Marquee* shown = RQ_Marquee::create();
  shown->setAnchorPoint({0.5f, 1});
  shown->setPosition(640, 619);
  shown->setTouchLevel(11);
  scene().addChild(shown);
  frames(1);
  engine::RefPtr<Taps> taps(new Taps);
  // Gives up the count from new, leaving the RefPtr as the owner. Released before the RefPtr took
  // hold, the object would be destroyed.
  taps->release();
  shown->setSelector(taps.get(), &Taps::heard);
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Y 596 lies 23 points below the bar's top edge at 619. This first tap is the one that reports a
  // code; the next two fall while the world chat or the profile is open.
  tap(640, 596);
  model->worldChatOpen = true;
  tap(640, 596);
  model->worldChatOpen = false;
  model->userCentreOpen = true;
  tap(640, 596);
  EXPECT_EQ(taps->codes, std::vector<int>{RQ_Marquee::kTapCode});
}

TEST_F(Marquee, OnlyShownBarsSlideAndTheProfileKeepsOneAway) {
  RQ_Marquee* shown = bar();
  const float y = shown->getPositionY();
  shown->hideRQ_Marquee();
  seconds(0.6f);
  // Hiding slides the bar up by 120 points. A second hide that was not ignored would end at 240,
  // and a later show would not bring it back to its place.
  shown->hideRQ_Marquee();
  seconds(0.6f);
  EXPECT_FLOAT_EQ(shown->getPositionY(), y + 120) << "hidden once, however often asked";
  RQ_ZJHModel::getInstance()->userCentreOpen = true;
  // With the profile open the request is dropped, not postponed: the bar needs another show once
  // the profile is closed.
  shown->showRQ_Marquee();
  seconds(0.6f);
  EXPECT_FALSE(shown->isShown());
  RQ_ZJHModel::getInstance()->userCentreOpen = false;
  shown->showRQ_Marquee();
  seconds(0.6f);
  EXPECT_FLOAT_EQ(shown->getPositionY(), y);
}

}  // namespace
}  // namespace test
