/*
 * Checks what the model holds after its first set-up, what a second init() or a reset() puts back,
 * and how its listener slots and phrase counts behave. The model is a singleton, so the tests
 * share one object and what one of them changes is still there for the next. init() rebuilds the
 * whole state and empties the slots, while reset() clears the table and leaves things such as
 * money alone. Phrase counts go through the settings store and so survive init().
 */
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Ref.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// A screen that hears from the model.
class Listener : public engine::Ref {
 public:
  // The caller owns the reference it gets and has to release() it; the tests use that call to end
  // the listener's life at a chosen moment.
  static Listener* make() { return new Listener(); }
  void heard(int value) { values.push_back(value); }
  std::vector<int> values;
};

class ModelSetup : public ::testing::Test {
 protected:
  // Declared before model, so the folder is in place when getInstance() runs its first set-up;
  // members are initialised in this order.
  test::TempFolder folder;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
};

TEST_F(ModelSetup, IsMadeOnceAndSetUpOnce) {
  EXPECT_EQ(RQ_ZJHModel::getInstance(), model);
  ASSERT_EQ(model->messageHistory.size(), 1u);
  EXPECT_EQ(model->messageHistory.front()->name, "系统: ");
  EXPECT_EQ(model->messageHistory.front()->text, "欢迎进入游戏,我们将竭诚为您服务,祝您游戏愉快~");
  // The time depends on the clock, so its length is checked and not its value.
  EXPECT_EQ(model->messageHistory.front()->time.size(), 8u);
  EXPECT_EQ(model->labaRing[100].message, "欢迎进入游戏,我们将竭诚为您服务,祝您游戏愉快~");
  EXPECT_EQ(model->skey, std::string(33, 'f'));
  EXPECT_EQ(model->zjhTalks.size(), 30u);
  EXPECT_EQ(model->unsafePackages.size(), 2u);
}

TEST_F(ModelSetup, SecondRunPutsEveryFieldBackAndLeavesOneWelcomeLine) {
  Listener* listener = Listener::make();
  model->setRoomSelector(listener, &Listener::heard);
  model->heartbeatThresholds = {1, 2, 3, 4};
  model->money = 12'345'678'901;
  model->purchaseState = 0;
  model->reloginAlertUp = true;
  model->venueId = 10;
  model->labaRing[3].message = "old";
  model->chatRecord.push_back("old line");
  model->unsafePackages.push_back("x");
  // This second owner keeps the old seat alive through init(), which lets the test compare it with
  // the new record.
  std::shared_ptr<RQ_PlayerModel> shownSeat = model->pplSeats[0];
  shownSeat->uid = 77;
  shownSeat->ps = "签名";
  shownSeat->score = 5;
  // An extra key, to show that init() drops it: the map is back to seats 0 and 1 afterwards.
  model->pplSeats[7] = std::make_shared<RQ_PlayerModel>();  // a room's own seat

  ASSERT_EQ(model->init(), 0);

  EXPECT_EQ(model->heartbeatThresholds, (std::array<int, 4>{8, 14, 20, 28}));
  EXPECT_EQ(model->money, 0);
  EXPECT_EQ(model->purchaseState, -1);
  EXPECT_FALSE(model->reloginAlertUp);
  EXPECT_EQ(model->venueId, 0);
  EXPECT_EQ(model->labaRing[3].message, "");
  EXPECT_TRUE(model->chatRecord.empty());
  EXPECT_EQ(model->unsafePackages.size(), 2u);
  // New seat records: nothing of the old ones carries over, and a screen that still shows one keeps it.
  ASSERT_EQ(model->pplSeats.size(), 2u);
  EXPECT_NE(model->pplSeats[0], shownSeat);
  EXPECT_EQ(model->pplSeats[0]->uid, 0);
  EXPECT_EQ(model->pplSeats[0]->ps, "");
  EXPECT_EQ(model->pplSeats[0]->score, 0);
  EXPECT_EQ(model->pplSeats[1]->active, 1);
  EXPECT_EQ(shownSeat->ps, "签名");
  EXPECT_EQ(model->messageHistory.size(), 1u);
  // The listener is still alive here, so its silence comes from the emptied slot and not from a
  // dead target.
  model->globalNoticeRoom(5);
  EXPECT_TRUE(listener->values.empty());  // the slots were emptied
  listener->release();
}

TEST_F(ModelSetup, APhrasesUseIsKeptForTheNextStartAndTheVenuePicksTheList) {
  // Looks the phrase up anew on each call, because a pointer kept across init() could belong to a
  // replaced list.
  auto countOf = [&](int id) { return model->getTaskModel(id)->count; };
  model->venueId = 0;
  // An earlier use may already be counted, so the checks compare with this start value instead of
  // with zero.
  int before = countOf(3);
  model->addClickCountByTaskId(3);
  model->addClickCountByTaskId(3);
  // The list ends at 30, so 31 counts nothing and must leave no key in the store.
  model->addClickCountByTaskId(31);
  EXPECT_EQ(countOf(3), before + 2);

  // Written to the settings file at once, and read back by the next set-up.
  engine::KeyValueStore onDisk(engine::KeyValueStore::shared().path());
  EXPECT_EQ(onDisk.getInt("task_content_id_3"), before + 2);
  EXPECT_FALSE(onDisk.contains("task_content_id_31"));
  model->init();
  EXPECT_EQ(countOf(3), before + 2);
  // The room's venue picks the list: NiuNiu has eight phrases.
  model->venueId = 55;
  // Ids start at one and indexes at zero, so phrase 8 is nnTalks[7], the last one, and 9 finds
  // nothing.
  EXPECT_EQ(model->getTaskModel(8), model->nnTalks[7].get());
  EXPECT_EQ(model->getTaskModel(9), nullptr);
}

TEST_F(ModelSetup, ResetClearsTheTableAndLeavesTheRest) {
  model->tableId = 9;
  model->tableState = 2;
  // Larger than 32 bits can hold, as bets may be.
  model->totalBet = 5'000'000'000;
  model->cmpRound = 4;
  model->seeRound = 2;
  model->callCount = 6;
  model->allIn = model->inHand = model->tookPart = model->zjhRoundActive = true;
  model->money = 100;

  model->reset();

  EXPECT_EQ(model->tableId + model->tableState + model->cmpRound + model->seeRound + model->callCount, 0);
  EXPECT_EQ(model->totalBet, 0);
  EXPECT_FALSE(model->allIn || model->inHand || model->tookPart || model->zjhRoundActive);
  // Not all values end at zero: after a reset freeFillVip is 10 and waitTime is 19.
  EXPECT_EQ(model->freeFillVip, 10);
  EXPECT_EQ(model->money, 100);
  EXPECT_EQ(model->waitTime, 19);
}

TEST_F(ModelSetup, SlotsCallLiveTargetsOnly) {
  Listener* listener = Listener::make();
  model->setRoomSelector(listener, &Listener::heard);
  model->setNumInputSelector(listener, &Listener::heard);
  model->globalNoticeRoom(1);
  model->noticeNumChanged(7);
  EXPECT_EQ(listener->values, (std::vector<int>{1, 7}));

  listener->release();  // the room is gone; its slot is empty now
  // Both slots pointed at the released listener, so these calls have to notice that it is gone;
  // calling it would touch freed memory.
  model->globalNoticeRoom(0);
  model->noticeNumChanged(3);
  EXPECT_FALSE(model->roomSelector);
}

TEST_F(ModelSetup, ChatTextIsKeptEvenWithoutAListener) {
  model->noticeChatHasChange("你好");
  EXPECT_EQ(model->chatInputText, "你好");

  Listener* listener = Listener::make();
  model->setChatSelector(listener, &Listener::heard);
  model->noticeChatHasChange("again");
  // The listener gets -1 as a plain signal; the text itself is to be read from chatInputText.
  EXPECT_EQ(listener->values, (std::vector<int>{-1}));
  // An empty slot takes the listener off while it is still alive, so "quiet" does not reach it.
  model->setChatSelector({});
  model->noticeChatHasChange("quiet");
  EXPECT_EQ(listener->values.size(), 1u);
  listener->release();
}

}  // namespace
