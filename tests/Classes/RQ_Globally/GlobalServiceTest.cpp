/*
 * Feeds JSON messages to the service's packet handler and checks what they leave in the shared
 * round record and which texts reach the recorded screens. Both the record and the screens are
 * global, so the fixture replaces them before each test and clears them afterwards. The tests at
 * the end need neither: they cover destroying an instance that was never made, and the formatting
 * of amounts and times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "RQ_Globally/GlobalInstance.h"
#include "RQ_Globally/GlobalService.h"
#include "core/RecordingScreens.h"
#include "net/socket/JPacket.h"

namespace {

struct OlderLottery : testing::Test {
  OlderLottery() {
    auto recording = std::make_unique<core::RecordingScreens>();
    // The raw pointer is taken before ownership moves to `setScreens`; the tests read the recorded
    // calls through it.
    screens = recording.get();
    core::setScreens(std::move(recording));
    freshRecord();
  }
  ~OlderLottery() override {
    core::setScreens(nullptr);
    GlobalInstance::getInstance();
    GlobalInstance::destroyInstance();
  }
  // `getInstance` comes first so that there is an instance to destroy: destroying one that was
  // never made dies in debug builds. The next `round()` starts from a new record.
  static void freshRecord() {
    GlobalInstance::getInstance();
    GlobalInstance::destroyInstance();
  }
  static void hear(const char* json) {
    JPacket packet;
    std::string text = json;
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // `hear` still run.
    ASSERT_EQ(packet.parse1(text), 0);
    GlobalService::getInstance()->handler_cmd(packet);
  }
  static GlobalInstance& round() { return *GlobalInstance::getInstance(); }
  core::RecordingScreens* screens = nullptr;
};

// Card types count from 1 and the arrays from 0, so type 4 is entry 3. Three units at
// 5,000,000,000 each make 15,000,000,000, a sum that does not fit in 32 bits.
TEST_F(OlderLottery, ABetOnTheDrawnTypeWinsItsUnitsTimesTheUnit) {
  hear(R"({"cmd":4005,"total_count":3,"total_money":60000,"card_type":4,"bet_nu":3})");
  EXPECT_EQ(round().ownBets[3], 3);
  EXPECT_EQ(round().notBet[3], 0);
  EXPECT_EQ(round().notBet[0], 1);
  hear(R"({"cmd":4008,"lstate":0,"card_type":4,"single_money":5000000000,"win_numbers":1,"cards":[1,2,3]})");
  EXPECT_TRUE(round().won);
  EXPECT_EQ(round().winMoney, 15'000'000'000);
  EXPECT_EQ(screens->calls.back().text, "人品爆发！高频彩中奖了~");
}

// Without a bet the result stays silent. After one unit on type 5, a draw of type 2 brings the
// losing text.
TEST_F(OlderLottery, ABetOnAnotherTypeIsToldItLostAndNoBetHearsNothing) {
  hear(R"({"cmd":4008,"lstate":0,"card_type":2,"single_money":100,"win_numbers":0})");
  EXPECT_TRUE(round().noWinners);
  EXPECT_EQ(screens->count("showToast"), 0);
  hear(R"({"cmd":4005,"card_type":5,"bet_nu":1})");
  hear(R"({"cmd":4008,"lstate":0,"card_type":2,"single_money":100,"win_numbers":4})");
  EXPECT_FALSE(round().won);
  EXPECT_EQ(screens->calls.back().text, "悲剧了，高频彩没中到~");
}

// Five counted rounds are spent on the free one, so 7 becomes 2. The second message finds only 2
// and leaves them.
TEST_F(OlderLottery, FiveBlindRoundsMakeTheNextRoundFree) {
  round().blindRounds = 7;
  hear(R"({"cmd":4009,"lstate":1,"total_money":900000,"betting_ts":0,"wait_ts":0})");
  EXPECT_TRUE(round().freeBet);
  EXPECT_EQ(round().blindRounds, 2);
  EXPECT_EQ(round().jackpotEstimate, 900'000);
  EXPECT_EQ(round().winType, -1);
  hear(R"({"cmd":4009,"lstate":1,"total_money":900000})");
  EXPECT_EQ(round().blindRounds, 2) << "fewer than five stay counted";
}

// 0 and 7 are the nearest values on either side of the valid range. Each of the four message
// shapes is a format string whose `%d` takes the type.
TEST_F(OlderLottery, ACardTypeOutsideOneToSixTouchesNoBetAndWinsNothing) {
  const char* messages[] = {
      R"({"cmd":4001,"lstate":1,"bet":[{"card_type":%d,"bet_count":4}]})",
      R"({"cmd":4005,"card_type":%d,"bet_nu":4})",
      R"({"cmd":4008,"lstate":0,"card_type":%d,"single_money":100,"win_numbers":1})",
      R"({"cmd":4010,"card_type":%d,"single_money":100})",
  };
  auto wins = [this] {
    return std::count_if(screens->calls.begin(), screens->calls.end(),
                         [](const core::ScreenCall& call) { return call.text == "人品爆发！高频彩中奖了~"; });
  };
  for (const char* shape : messages) {
    for (int type : {0, 7}) {
      freshRecord();
      // A real bet of three units goes in first, so the comparison below would also notice if
      // existing bets were cleared.
      hear(R"({"cmd":4005,"card_type":2,"bet_nu":3})");
      const auto ownBets = round().ownBets;
      char json[160];
      std::snprintf(json, sizeof json, shape, type);
      // The recorder keeps its calls over all rounds of the loop, so wins are compared with the
      // count just before the message.
      const auto before = wins();
      hear(json);
      EXPECT_EQ(round().ownBets, ownBets) << json;
      EXPECT_EQ(round().winType, -1) << json;
      EXPECT_EQ(round().winMoney, 0) << json;
      EXPECT_FALSE(round().won) << json;
      EXPECT_EQ(wins(), before) << json;
    }
  }
}

// In builds without debug checks, EXPECT_DEBUG_DEATH just runs the statement and expects no death.
TEST(OlderLotteryRecord, DestroyingWhatWasNeverMadeIsAFault) {
  EXPECT_DEBUG_DEATH(GlobalInstance::destroyInstance(), "never made");
  EXPECT_DEBUG_DEATH(GlobalService::destroyInstance(), "never made");
}

TEST(OlderLotteryTexts, GoldWithThousandsSeparatorsAndMinutesAndSeconds) {
  EXPECT_EQ(GlobalService::castGoldString(0), "0");
  EXPECT_EQ(GlobalService::castGoldString(999), "999");
  EXPECT_EQ(GlobalService::castGoldString(1'234'567), "1,234,567");
  EXPECT_EQ(GlobalService::castGoldString(-1'000), "-1,000");
  EXPECT_EQ(GlobalService::castDownTime(65), "01:05");
  // 3,609 seconds are one hour and nine seconds; the hour is dropped and only minutes and seconds
  // are shown.
  EXPECT_EQ(GlobalService::castDownTime(3'600 + 9), "00:09");
}

}  // namespace
