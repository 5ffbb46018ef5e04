/*
 * Runs the task window by taps and compares what the client shows with what the practice server's
 * accounts hold. In each test a counter is raised directly in those accounts between two openings
 * of the window, so the second opening lists the new count. A claim then has to show on both
 * sides: in the model's money and in the task's state on the server.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "practice/games/Tasks.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using TaskWindow = ServiceWindows;

TEST_F(TaskWindow, AReachedTaskIsClaimedOnceAndItsGoldIsTheServers) {
  player.open("tasks").back();
  // One reading of the clock serves both the counting and the later state checks, so they speak of
  // the same moment although frames are run in between.
  const practice::Time now(engine::Clock::epochMillis());
  practice::countForTasks(server().accounts(), model()->uid, "kav_tnum", 5, now);
  player.open("tasks").until("领取奖励");
  const int64_t before = account().money;
  player.tap("assure");
  EXPECT_TRUE(harness.runUntil([&] { return model()->money == before + 2'000; }, 3));
  EXPECT_EQ(account().money, before + 2'000);
  player.run(0.5);
  EXPECT_FALSE(harness::shows(player.scene(), "炸金花小试")) << "a taken task leaves the list";
  EXPECT_EQ(practice::taskState(server().accounts(), account(), *practice::findTask(1), now),
            practice::TaskState::Taken);
  expectNothingMissing();
}

TEST_F(TaskWindow, ATapWhileAClaimIsAnsweredLeavesTheOtherTaskToClaim) {
  player.open("tasks").back();
  const practice::Time now(engine::Clock::epochMillis());
  practice::countForTasks(server().accounts(), model()->uid, "kav_tnum", 5, now);
  practice::countForTasks(server().accounts(), model()->uid, "kpqz_tnum", 5, now);
  player.open("tasks").until("抢庄达人").until("领取奖励");
  std::vector<engine::Widget*> claims;
  // Both claim buttons are named "assure", so a lookup by name can't tell them apart. They are
  // gathered from the visible nodes, and the exact count is asserted because both entries are read
  // by index below.
  for (engine::Node* node : harness::visibleNodes(player.scene())) {
    if (auto* button = dynamic_cast<engine::Widget*>(node); button && button->getName() == "assure") {
      claims.push_back(button);
    }
  }
  ASSERT_EQ(claims.size(), 2u);
  const int64_t before = account().money;
  // Both in one frame: the second comes while the first is still unanswered.
  engine::TouchDispatcher& touches = engine::Director::getInstance()->getTouchDispatcher();
  for (engine::Widget* claim : claims) {
    const engine::Rect box = harness::worldBox(claim);
    const engine::Vec2 middle{box.midX(), box.midY()};
    // No frame is run between the two taps, so no answer can arrive before the second one.
    touches.touchBegan(0, middle);
    touches.touchEnded(0, middle);
  }
  EXPECT_TRUE(harness.runUntil([&] { return model()->money == before + 2'000; }, 3));
  player.run(0.5);
  const int sent = claims[0]->getTag(), other = claims[1]->getTag();
  EXPECT_EQ(practice::taskState(server().accounts(), account(), *practice::findTask(sent), now),
            practice::TaskState::Taken);
  // The tap that was ignored must not use up its task: it stays Reached, and its claim button is
  // still there at the end.
  EXPECT_EQ(practice::taskState(server().accounts(), account(), *practice::findTask(other), now),
            practice::TaskState::Reached);
  EXPECT_FALSE(harness::shows(player.scene(), practice::findTask(sent)->title)) << "the task claimed leaves the list";
  EXPECT_TRUE(harness::shows(player.scene(), practice::findTask(other)->title));
  player.until("领取奖励");
}

TEST_F(TaskWindow, TheAchievementTabListsWhatTheServerCounts) {
  player.open("tasks").back();
  server().accounts().addToCounter(model()->uid, "name_edit", 1);
  player.open("tasks").tap("chengjiu_btn").until("响亮名号");
  EXPECT_EQ(pictureAt("chengjiu_btn"), "zjh_task/zjh_renwu_wenzi_cjrw1.png");
  player.until("领取奖励");
}

}  // namespace
}  // namespace test
