/*
 * Checks the plain records for seats, venues and chat, without the model around them. The record
 * tests fill fields with values other than their defaults, call reset() and compare, because some
 * fields must be cleared and others must survive. The chat tests push more lines than the lists
 * hold, to see the oldest fall out. The phrase tests build their lists from a small map of stored
 * counts, then look up, count and sort them; sorting has to follow the counting, as the order
 * comes from the counts.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/model/ModelChat.h"
#include "core/model/ModelRecords.h"

namespace {

TEST(PlayerModel, ResetClearsTheSeatButKeepsWhatOutlivesAHand) {
  RQ_PlayerModel seat;
  EXPECT_EQ(seat.active, 1);
  // What `reset` keeps must still start at zero.
  EXPECT_EQ(seat.score, 0);
  EXPECT_EQ(seat.matchStake, 0);
  EXPECT_EQ(seat.cardType, 0);
  EXPECT_EQ(seat.roundValues[kChange], 0);
  EXPECT_EQ(seat.ps, "");

  seat.uid = 7;
  seat.name = "张三";
  // This amount and the bet below exceed 32 bits.
  seat.money = 12'345'678'901;
  seat.bet = 5'000'000'000;
  seat.seated = true;
  seat.wintimes = 3;
  seat.cards = {0x11, 0x2D, 0x3A};
  seat.roundValues = {1, 2, 3, 4};
  seat.ps = "签名";
  seat.score = 9;
  seat.matchStake = 100;
  seat.cardType = 5;
  // Moved off its default, because reset() must bring it back to 1 and not to zero.
  seat.active = 0;
  seat.reset();

  EXPECT_EQ(seat.uid, 0);
  EXPECT_EQ(seat.name, "");
  EXPECT_EQ(seat.money, 0);
  EXPECT_EQ(seat.bet, 0);
  EXPECT_FALSE(seat.seated);
  EXPECT_EQ(seat.wintimes, 0);
  EXPECT_EQ(seat.cards[1], 0);
  EXPECT_EQ(seat.active, 1);
  // reset() splits this array: the first two values are cleared and the last two stay.
  EXPECT_EQ(seat.roundValues, (std::array<int, 4>{0, 0, 3, 4}));
  EXPECT_EQ(seat.ps, "签名");
  EXPECT_EQ(seat.score, 9);
  EXPECT_EQ(seat.matchStake, 100);
  EXPECT_EQ(seat.cardType, 5);

  seat.betting = 1;
  seat.prepra();
  EXPECT_EQ(seat.betting, 0);
}

TEST(RoomModel, ResetOpensTheVenueAndKeepsItsChipsAndRecharge) {
  RQ_RoomModel venue;
  EXPECT_EQ(venue.status, kVenueOpen);
  EXPECT_EQ(venue.suggestLimit, 0);
  venue.name = "初级场";
  venue.minMoney = 1000;
  // Closed beforehand, so the open status seen after the reset is the work of reset().
  venue.status = kVenueClosed;
  venue.info = {100, 200, 500, 1000, 2000};
  venue.suggestLimit = -1;
  venue.rechargeOpen = 1;
  venue.kind = kNiuNiuVenue;
  venue.reset();
  EXPECT_EQ(venue.name, "");
  EXPECT_EQ(venue.minMoney, 0);
  EXPECT_EQ(venue.status, kVenueOpen);
  EXPECT_EQ(venue.kind, 0);
  EXPECT_EQ(venue.info[4], 2000);
  // A kept -1 also shows that reset() does not fall back on the starting value 0.
  EXPECT_EQ(venue.suggestLimit, -1);
  EXPECT_EQ(venue.rechargeOpen, 1);
}

std::shared_ptr<MSGDATA> line(int n) {
  auto message = std::make_shared<MSGDATA>();
  message->text = std::to_string(n);
  return message;
}

TEST(History, KeepsTheNewestElevenLinesAndAShownLineLivesOn) {
  ModelChat chat;
  std::shared_ptr<MSGDATA> shown = line(1);
  chat.addMsg(shown);
  for (int n = 2; n <= 12; ++n) chat.addMsg(line(n));
  ASSERT_EQ(chat.messageHistory.size(), 11u);
  EXPECT_EQ(chat.messageHistory.front()->text, "2");
  EXPECT_EQ(chat.messageHistory.back()->text, "12");
  EXPECT_EQ(shown->text, "1");  // a screen that still shows the line keeps it
  // A null line is ignored: it is not stored, and the newest line remains "12".
  chat.addMsg(nullptr);
  EXPECT_EQ(chat.messageHistory.back()->text, "12");
}

TEST(History, TheChatRecordKeepsTheNewestNine) {
  ModelChat chat;
  // One more than the record holds: "1" drops out, "2" to "10" remain.
  for (int n = 1; n <= 10; ++n) chat.recordChat(std::to_string(n));
  ASSERT_EQ(chat.chatRecord.size(), 9u);
  EXPECT_EQ(chat.chatRecord.front(), "2");
  EXPECT_EQ(chat.chatRecord.back(), "10");
}

class Phrases : public testing::Test {
 protected:
  void SetUp() override {
    // buildTalks asks for a count by key, and a key that is missing has to answer 0. The map takes
    // the place of the settings store.
    chat.buildTalks([this](const std::string& key) { return stored.contains(key) ? stored.at(key) : 0; });
  }
  std::vector<int> ids(const TalkList& list) {
    std::vector<int> result;
    for (const auto& phrase : list) result.push_back(phrase->id);
    return result;
  }

  // One id from 1 to 15 and one from 16 to 30, so that each of the two sorted ZJH lists has a
  // clear leader.
  std::map<std::string, int> stored{{"task_content_id_3", 4}, {"task_content_id_20", 7}};
  ModelChat chat;
};

TEST_F(Phrases, EachGameHasItsTableWithIdsFromOne) {
  EXPECT_EQ(chat.zjhTalks.size(), 30u);
  EXPECT_EQ(chat.pplTalks.size(), 9u);
  EXPECT_EQ(chat.pdkTalks.size(), 9u);
  EXPECT_EQ(chat.nnTalks.size(), 8u);
  EXPECT_EQ(chat.brzjhTalks.size(), 14u);
  EXPECT_EQ(chat.rbTalks.size(), 9u);
  EXPECT_EQ(chat.tongBiNNTalks.size(), 6u);
  EXPECT_TRUE(chat.spareTalks.empty());
  EXPECT_EQ(chat.zjhTalks[0]->id, 1);
  EXPECT_EQ(chat.zjhTalks[0]->text, "快点，花儿都谢啦～");
  EXPECT_EQ(chat.rbTalks[1]->text, "分少就下庄,别赖在上面了!!");
  // Only the ZJH phrases remember their use.
  EXPECT_EQ(chat.zjhTalks[2]->count, 4);
  EXPECT_EQ(chat.zjhTalks[19]->count, 7);
  // This phrase also has id 3, yet the stored 4 under "task_content_id_3" does not reach it.
  EXPECT_EQ(chat.pplTalks[2]->count, 0);
}

TEST_F(Phrases, TheVenueChoosesTheGamesList) {
  // The rows sit at the edges of the venue ranges: 19 still gets the ZJH list, 20 the PPL one.
  // Phrase 2 is at index 1 in whichever list is chosen.
  const std::pair<int, TalkList*> cases[] = {{55, &chat.nnTalks},  {50, &chat.nnTalks},  {45, &chat.pdkTalks},
                                             {20, &chat.pplTalks}, {19, &chat.zjhTalks}, {0, &chat.zjhTalks}};
  for (auto [venue, list] : cases) EXPECT_EQ(chat.phraseForVenue(2, venue), (*list)[1].get()) << venue;
  EXPECT_EQ(chat.phraseForVenue(9, 55), nullptr);  // NiuNiu has eight
  // Ids begin at one, so 0 must give null and not reach in front of the list.
  EXPECT_EQ(chat.phraseForVenue(0, 1), nullptr);
}

TEST_F(Phrases, AUseCountsOnceAndUnknownIdsChangeNothing) {
  TalkModel* phrase = chat.countPhraseUse(3);
  ASSERT_NE(phrase, nullptr);
  // The stored 4 plus this one use.
  EXPECT_EQ(phrase->count, 5);
  EXPECT_EQ(talkCountKey(3), "task_content_id_3");
  EXPECT_EQ(chat.countPhraseUse(31), nullptr);
}

TEST_F(Phrases, SortingPutsTheMostUsedFirstAndKeepsTiesInOrder) {
  chat.countPhraseUse(10);  // 1 use
  chat.sortTaskVec();
  // Phrase 3 leads with 4 uses and 10 follows with 1. The other thirteen have none, so they keep
  // their id order, which needs a stable sort.
  EXPECT_EQ(ids(chat.getTaskModelVec(1)), (std::vector<int>{3, 10, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}));
  std::vector<int> female = ids(chat.getTaskModelVec(2));
  ASSERT_EQ(female.size(), 15u);
  EXPECT_EQ(female.front(), 20);
  // After 20 with its 7 stored uses, the unused phrases of this half start again at 16.
  EXPECT_EQ(female[1], 16);
  EXPECT_EQ(ids(chat.getPPLModelVec()).size(), 9u);
}

}  // namespace
