/*
 * Tests how the achievement model counts progress and moves tasks between open, reached and taken.
 * The task list lives in the agent's reply slot, and the model writes new statuses back into it,
 * which is where the tests read them. Counters are kept by task type and change in two ways: the
 * check functions add to them during play, and seedFromReply() sets them from an update. After
 * either, a task is judged again by comparing its type's counter with t_taskNum.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/tasks/RQ_AchievementModel.h"

namespace test {
namespace {

/// The task list as the server's AchievementInfo reply put it in its slot.
class Achievements : public testing::Test {
 protected:
  // Starts the shared model over and then caches one list of each kind. It holds a reached task
  // and a taken one, a target beyond 32 bits, and a task of type 12, which the model does not
  // know.
  Achievements() {
    tasks()->init();
    cache(R"({"ret": 0, "data": {
      "newTask": [{"t_id": 1, "t_type": 0, "t_status": 0, "t_title": "绑定", "t_content": "绑定手机", "t_taskNum": 1},
                  {"t_id": 2, "t_type": 4, "t_status": 2, "t_title": "对局", "t_content": "5局", "t_taskNum": 5}],
      "achTask": [{"t_id": 3, "t_type": 10, "t_status": 0, "t_title": "富豪", "t_content": "赢40亿", "t_taskNum": 4000000000},
                  {"t_id": 4, "t_type": 9, "t_status": 1, "t_title": "下注", "t_content": "下注50次", "t_taskNum": 50},
                  {"t_id": 5, "t_type": 12, "t_status": 0, "t_title": "?", "t_content": "?", "t_taskNum": 1}]}})");
  }
  // The slot outlives the test, so it is put back to waiting and no later test finds this list as
  // a valid reply.
  ~Achievements() override { slot()->status = CCHttpPacket::kWaiting; }

  static RQ_AchievementModel* tasks() { return RQ_AchievementModel::getInstance(); }
  static CCHttpPacket* slot() { return CCHttpAgent::getInstance()->packetOf(requests::kAchievementInfo.code); }
  static void cache(const char* reply) {
    slot()->respValue = *engine::parseJson(reply);
    slot()->status = CCHttpPacket::kParsed;
  }
  static int statusOf(const char* list, int index) {
    return engine::JsonView(slot()->respValue)["data"][list][index]["t_status"].asInt();
  }
  // Makes a packet apart from the slot, so an update can be handed over without replacing the task
  // list.
  static CCHttpPacket update(int status, const char* reply) {
    CCHttpPacket packet;
    packet.status = status;
    packet.respValue = *engine::parseJson(reply);
    return packet;
  }
};

TEST_F(Achievements, CountingReachesATaskAndATakenTaskStaysTaken) {
  // The one reached task at the start is id 4. Linking the phone adds id 1, which makes two.
  EXPECT_EQ(tasks()->getFinishTaskNum(), 1);
  tasks()->checkBlindPhone(1);
  EXPECT_EQ(statusOf("newTask", 0), kTaskReached);
  EXPECT_EQ(tasks()->getNewPlayerTaskNum(), 1);
  EXPECT_EQ(tasks()->getFinishTaskNum(), 2);
  // Nine games are more than the five required, but a taken task must not go back to reached, or
  // it could be claimed twice.
  tasks()->checkKavTotalBoardNum(9);
  EXPECT_EQ(statusOf("newTask", 1), kTaskTaken);
  EXPECT_EQ(tasks()->getNewPlayerTasks().size(), 1u) << "a taken task is not listed";
}

TEST_F(Achievements, CountersHoldSixtyFourBitsFromTheUpdateAndFromTheGames) {
  // 3,000,000,000 is already past a signed 32-bit value but short of the target; another
  // 1,000,000,000 meets it exactly, and reaching it is enough.
  tasks()->checkWinAmtNum(3'000'000'000);
  EXPECT_EQ(statusOf("achTask", 0), kTaskOpen);
  tasks()->checkWinAmtNum(1'000'000'000);
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(10), 4'000'000'000);
  EXPECT_EQ(statusOf("achTask", 0), kTaskReached);

  EXPECT_TRUE(tasks()->seedFromReply(update(CCHttpPacket::kParsed, R"({"ret": 0, "data": {"brnn_tnum": 50}})")));
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(9), 50);
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(10), 4'000'000'000) << "a member the update leaves out stays";
}

TEST_F(Achievements, ACountStopsAtTheEndsOfSixtyFourBits) {
  // A room's winnings of 2^63 - 1 on top of earlier ones overflowed the count (a fault that UBSan reports).
  tasks()->checkWinAmtNum(813'000);
  tasks()->checkWinAmtNum(INT64_MAX);
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(10), INT64_MAX);
  EXPECT_EQ(statusOf("achTask", 0), kTaskReached);
  // The count stands at the upper end, so the first call brings it only to -1. The second would
  // pass the lower end and has to stop there.
  tasks()->checkWinAmtNum(INT64_MIN);
  tasks()->checkWinAmtNum(INT64_MIN);
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(10), INT64_MIN);
}

TEST_F(Achievements, ACountThatFallsBelowOpensTheTaskAgain) {
  // The list says that this task is reached, but 49 is below its target of 50, so the counter wins
  // over the status that came with the list.
  tasks()->seedFromReply(update(CCHttpPacket::kParsed, R"({"ret": 0, "data": {"brnn_tnum": 49}})"));
  EXPECT_EQ(statusOf("achTask", 1), kTaskOpen);
}

TEST_F(Achievements, OnlyAReplyThatWentThroughSeedsTheCounters) {
  tasks()->seedFromReply(update(CCHttpPacket::kParsed, R"({"ret": 0, "data": {"brnn_tnum": 60}})"));
  // Each failure breaks one condition: the first is parsed but has ret 1, the second has ret 0 but
  // failed in transport. Both carry a 0 that would wipe out the 60 if it were taken over.
  const CCHttpPacket failures[] = {update(CCHttpPacket::kParsed, R"({"ret": 1, "data": {"brnn_tnum": 0}})"),
                                   update(CCHttpPacket::kTransportFailed, R"({"ret": 0, "data": {"brnn_tnum": 0}})")};
  for (const CCHttpPacket& failed : failures) {
    EXPECT_FALSE(tasks()->seedFromReply(failed));
    EXPECT_EQ(tasks()->getCurTaskNumByTaskType(9), 60);
    EXPECT_EQ(statusOf("achTask", 1), kTaskReached);
  }
}

TEST_F(Achievements, UnknownTypesAreNeitherCountedNorListedAndAClaimCanBeUndone) {
  EXPECT_FALSE(tasks()->checkHasTheType(12));
  EXPECT_EQ(tasks()->getCurTaskNumByTaskType(12), 0);
  EXPECT_EQ(tasks()->getAchTasks().size(), 2u);
  tasks()->finishTask(4);
  EXPECT_EQ(statusOf("achTask", 1), kTaskTaken);
  // Undoing the claim does not restore the reached status from the list. No update has seeded type
  // 9 here, and the task comes back as open.
  tasks()->unFinishTask(4);
  EXPECT_EQ(statusOf("achTask", 1), kTaskOpen);
  EXPECT_EQ(tasks()->getTaskContent(3), "赢40亿");
  slot()->status = CCHttpPacket::kWaiting;
  EXPECT_EQ(tasks()->getFinishTaskNum(), 0) << "no list while a new one is asked for";
}

}  // namespace
}  // namespace test
