#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "practice/games/Tasks.h"
#include "tests/Classes/services/ServicesFixture.h"

namespace test {
namespace {

using TaskWindow = ServiceWindows;

TEST_F(TaskWindow, AReachedTaskIsClaimedOnceAndItsGoldIsTheServers) {
  player.open("tasks").back();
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

TEST_F(TaskWindow, TheAchievementTabListsWhatTheServerCounts) {
  player.open("tasks").back();
  server().accounts().addToCounter(model()->uid, "name_edit", 1);
  player.open("tasks").tap("chengjiu_btn").until("响亮名号");
  EXPECT_EQ(pictureAt("chengjiu_btn"), "zjh_task/zjh_renwu_wenzi_cjrw1.png");
  player.until("领取奖励");
}

}  // namespace
}  // namespace test
