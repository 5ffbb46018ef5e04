/*
 * Runs the red-black room inside the whole client, connected to a practice server, and checks what
 * the user sees and what the server books. Tests reach the room in two ways: taps go through the
 * server and are confirmed by its gold or seats, while deliver() hands the room a written JSON
 * message so that one rule can be tried without waiting for a round. Work spans frames, so results
 * are awaited with runUntil or after a run of game time. The data manager and the model are shared
 * instances that both the room and the tests read and write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/sound/EffectTable.h"
#include "engine/armature/Armature.h"
#include "engine/director/Director.h"
#include "practice/games/hundred/RedBlackRoom.h"
#include "practice/server/Server.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoom.h"
#include "rooms/hundred/RQ_PkRoomAction.h"
#include "rooms/hundred/RedBlackDialogs.h"
#include "services/loudspeaker/RQ_Marquee.h"
#include "tests/Classes/core/sound/RecordingOutput.h"
#include "tests/Classes/rooms/hundred/HundredRoomFixture.h"
#include "tests/support/BullRoom.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

constexpr int kVenue = 62;

RQ_PKRoomDataManager* pk() { return RQ_PKRoomDataManager::getInstance(); }

// The template arguments tie the fixture to this room's class, its practice game, its venue and
// the helper that finds its layout, so shared tests such as roundsWithABetByTouchArePaidOut run
// here unchanged.
class RedBlackRoom
    : public HundredRoomFixture<RQ_PkRoom, practice::hundred::RedBlackRoom, 0, kVenue, harness::redBlackRoom> {
 protected:
  /// No hall opens the room: it is put up on a connection of its own, as the driver does.
  void SetUp() override {
    launch();
    // The order matters: the room is opened for a logged-in user, so the hall has to be reached
    // first. A failed ASSERT in SetUp makes gtest skip the test body, which is why the bodies use
    // room() without checking it again.
    ASSERT_TRUE(reachesHall());
    harness::openRedBlackRoom(player);
    ASSERT_NE(room(), nullptr);
  }
  static std::string area(int a) { return RQ_PkRoomAction::kAreas[a]; }
  // The reference comes from the live room, so it must not be used once room() has become null, as
  // it does after leaving.
  const hundred::RoomRules& rules() { return room()->rules(); }
  /// Gives the user gold enough and asks for a free rich seat; the seat, or -1.
  int sitOnAFreeRichSeat() {
    // The credit goes to the server's wallet and the model is then set from it, so the client's
    // own check and the server's check of the gold agree.
    harness.server()->wallet().credit(model()->uid, 5'000'000);
    model()->money = serverGold();
    // Seats are tried from the highest number down, and a uid of 0 on the server marks a free one.
    // Just the first free seat is asked for: if the server does not grant it within two seconds
    // the result is -1, without a try at the next.
    for (int seat = rules().richSeats - 1; seat >= 0; --seat) {
      if (game().richSeat(seat) != 0) continue;
      room()->playerCallback(rules().firstSeatCode + seat);
      // Both conditions are needed: the room has to show him seated, and the recorded seat has to
      // be the one asked for.
      return harness.runUntil([&] { return room()->onRichSeat() && pk()->ownSeat == seat; }, 2) ? seat : -1;
    }
    return -1;
  }
};

TEST_F(RedBlackRoom, RoundsWithBetsByTouchEndPaidOutToTheCoin) { roundsWithABetByTouchArePaidOut(area(0)); }

TEST_F(RedBlackRoom, TheHandsAndTheVersusStandClearOfTheLoudspeakerBar) {
  engine::Widget* laba = kit::widget(room(), "laba");
  ASSERT_NE(laba, nullptr);
  // The bar has no name to look up, so it is found by its type among the children of "laba".
  RQ_Marquee* bar = nullptr;
  for (engine::Node* child : laba->getChildren()) {
    if (auto* found = dynamic_cast<RQ_Marquee*>(child)) bar = found;
  }
  ASSERT_NE(bar, nullptr);
  const engine::Rect barBox = harness::worldBox(bar->getChildByTag(RQ_Marquee::kBackgroundTag));
  // The two type badges are listed by name, and the loop adds card0 to card5, the three cards of
  // each side.
  std::vector<std::string> above = {"bcard_type", "rcard_type"};
  for (int card = 0; card < 6; ++card) above.push_back("card" + std::to_string(card));
  for (const std::string& name : above) {
    const engine::Rect box = harness::worldBox(kit::widget(room(), name));
    // Both boxes are in world coordinates with y growing upwards, so a lower edge above the bar's
    // upper edge means there is no overlap, not even a touching edge.
    EXPECT_GT(box.minY(), barBox.maxY()) << name;
  }
  engine::Widget* top = kit::widget(room(), "top_bg");
  ASSERT_NE(top, nullptr);
  int versusShown = 0;
  for (engine::Node* node : top->getChildren()) {
    // The versus is recognised by being an armature. Its "word" bone is measured instead of the
    // whole armature, so the box is that of the lettering.
    if (auto* versus = dynamic_cast<engine::Armature*>(node)) {
      auto* word = versus->getBone("word");
      ASSERT_NE(word, nullptr);
      EXPECT_GT(harness::worldBox(word->getDisplay()).minY(), barBox.maxY());
      ++versusShown;
    }
  }
  // Without this count the test would pass with no armature found, since the checks inside the
  // loop would never run.
  EXPECT_EQ(versusShown, 1);
}

TEST_F(RedBlackRoom, TheChipRowShowsTheLargerChipsFromTheTablesBetFlagOfGoldOn) {
  const std::string table = R"({"cmd":6005,"state":3,"cd":2,"betflag":50000000,"firstbetmoney":0,)"
                            R"("canbetmoney":[100,1000,10000,100000,1000000,10000000]})";
  // The flag itself counts as reached: with 50,000,000 gold the row starts at the table's second
  // value, 1,000, while one gold less starts it at 100. Only the first pair spells out its type;
  // the second is converted to it.
  for (const auto& [gold, firstChip] : {std::pair<int64_t, int64_t>{50'000'000, 1'000}, {49'999'999, 100}}) {
    model()->money = gold;
    deliver(table);
    // The code of the first chip button selects whatever value stands on it now, so chipAmount()
    // tells where the row begins.
    room()->playerCallback(rules().firstChipCode);
    EXPECT_EQ(room()->chipAmount(), firstChip) << gold;
    EXPECT_EQ(RQ_PKRoomDataManager::getInstance()->betFlag, 50'000'000);
  }
}

TEST_F(RedBlackRoom, TheRestReopensTheTableAndBroadcastsShowTwoSecondsIntoTheBetting) {
  // State 3 of message 6014 is the rest, 1 the betting and 2 the settlement. The test walks
  // through them in that order and checks which flags each one switches.
  deliver(R"({"cmd":6014,"state":3,"cd":3})");
  EXPECT_FALSE(room()->round().running);
  EXPECT_TRUE(room()->round().resultShown);
  deliver(R"({"cmd":6014,"state":1,"cd":15})");
  EXPECT_TRUE(room()->round().bettingOpen);
  // This is checked before any time passes, so the broadcasts are shown to come from the delay and
  // not from the message itself. The 2.1 seconds below step just past the two-second mark.
  EXPECT_FALSE(room()->betBroadcastsShown());
  player.run(2.1);
  EXPECT_TRUE(room()->betBroadcastsShown());
  deliver(R"({"cmd":6014,"state":2,"cd":15})");
  EXPECT_FALSE(room()->round().bettingOpen);
  EXPECT_TRUE(room()->round().running);
}

TEST_F(RedBlackRoom, ABetReplyWithoutTheAutoBetSwitchLeavesIt) {
  // The switch starts at 1 because a missing key read as 0 would then be noticed. The second reply
  // carries an explicit 0, which does have to turn it off.
  pk()->openAutoBet = 1;
  deliver(R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":900})");
  EXPECT_EQ(pk()->openAutoBet, 1);
  EXPECT_EQ(model()->money, 900);
  deliver(R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":800,"openautobet":0})");
  EXPECT_EQ(pk()->openAutoBet, 0);
}

TEST_F(RedBlackRoom, LeavingAfterABetAsksFirstAndCancellingStays) {
  ASSERT_TRUE(untilBetting());
  // The server's gold is noted before the tap, so a change proves that the bet has been booked
  // there. Leaving sooner could find a user without a stake, who is not asked.
  const int64_t before = serverGold();
  press(area(1));
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "black took the bet";
  player.run(0.5);
  room()->actionCallBack(hundred::kMenuLeave);
  player.run(0.5);
  EXPECT_EQ(alertText(), "您正在游戏中，退出系统会按照结果正常结算，是否退出?");
  // "close" cancels and "assure" confirms. Both answers are given in one round, so the question
  // has to come up again after a cancel.
  answerAlert("close");
  player.run(0.5);
  ASSERT_NE(room(), nullptr) << "cancelling keeps the user at the table";
  room()->actionCallBack(hundred::kMenuLeave);
  player.run(0.5);
  answerAlert("assure");
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
  // The flag is still set after the room has gone, so it covers the way back as well.
  EXPECT_TRUE(model()->leavingRoom);
}

TEST_F(RedBlackRoom, LeavingWithoutABetGoesAtOnce) {
  // The rest puts the table in a state without a stake of the user, so the same menu code that
  // asks in the test above leaves directly here.
  deliver(R"({"cmd":6014,"state":3,"cd":3})");
  room()->actionCallBack(hundred::kMenuLeave);
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(RedBlackRoom, HeartbeatsAreIgnoredAndOnlyAnotherDeviceKicksTheUserOut) {
  deliver(R"({"cmd":-1})");
  deliver(R"({"cmd":6033,"type":4})");
  // The half second gives a wrongly started exit time to finish before the room is looked for.
  // Type 4 and type 5 differ in nothing but the number, so the type alone decides.
  player.run(0.5);
  ASSERT_NE(room(), nullptr);
  deliver(R"({"cmd":6033,"type":5})");
  EXPECT_TRUE(shows("账号在另一台设备登录"));
  EXPECT_TRUE(harness.runUntil([&] { return room() == nullptr; }, 3));
}

TEST_F(RedBlackRoom, AFreeRichSeatSeatsTheUserAndThePoorAreOfferedGold) {
  // The minimum is far above any gold in this test, so the refusal must come from the amount and
  // not from the seat.
  const int64_t minimum = 1'000'000'000'000;
  model()->money = 10;
  deliver(R"({"cmd":6005,"state":3,"cd":2,"richseatwinmoney":)" + std::to_string(minimum) + "}");
  // The search stops at the last rich seat even if that one is taken, so the code sent below
  // always belongs to a rich seat.
  int empty = 0;
  while (empty < rules().richSeats - 1 && game().richSeat(empty) != 0) ++empty;
  room()->playerCallback(rules().firstSeatCode + empty);
  player.run(0.5);
  EXPECT_NE(alertText().find("金币，您的金币不足。"), std::string::npos) << alertText();
  answerAlert("close");
  // The minimum drops to 50,000, below the 5,000,000 that the helper credits, so the same user may
  // now sit down.
  deliver(R"({"cmd":6005,"state":3,"cd":2,"richseatwinmoney":50000})");
  const int free = sitOnAFreeRichSeat();
  ASSERT_GE(free, 0);
  // The server's table is asked here, not the client's, so the seat is known to be held on both
  // sides.
  EXPECT_EQ(game().richSeat(free), model()->uid);
}

TEST_F(RedBlackRoom, TheAutomaticModeOfARichSeatBetsOnceARound) {
  // The automatic mode is tried from a rich seat, so a failed seating ends the test before the
  // shared steps run.
  ASSERT_GE(sitOnAFreeRichSeat(), 0);
  theAutomaticModeBetsOnceARound();
}

TEST_F(RedBlackRoom, TheTrendReplyFillsTheRoomsTrend) {
  // One round is played first so that the trend has a result to report. The reply comes later than
  // the request, hence the wait for the colours to fill.
  player.rounds(1);
  room()->actionCallback(rules().codes.trend);
  ASSERT_TRUE(harness.runUntil([&] { return !RQ_PKRoomDataManager::getInstance()->trendColours.empty(); }, 3));
  RQ_PKRoomDataManager* data = RQ_PKRoomDataManager::getInstance();
  // The two counters are derived from the same reply as the colours, so together they have to make
  // up the length of the list.
  EXPECT_EQ(data->redCount + data->blackCount, static_cast<int>(data->trendColours.size()));
}

TEST_F(RedBlackRoom, TheLotteryCodeOpensTheLotteryOnceItIsLoggedIn) { opensTheLotteryOnceLoggedIn(); }

TEST_F(RedBlackRoom, ACutOrTheBackgroundInAnyStateResumesTheTable) { resumesInEveryState(); }

// The repeat, the user's seat and his stakes as the room's messages leave them: each case a few messages and what
// the table shows after them.
TEST_F(RedBlackRoom, TheRepeatTheOwnSeatAndTheStakesFollowTheMessages) {
  const int uid = model()->uid;
  const std::string ownSeat2 =
      R"({"cmd":6004,"seatinfos":[{"uid":)" + std::to_string(uid) + R"(,"seatid":2,"money":5000,"name":"me"}]})";
  // The sender's seat is read from the message a face would send: his rich seat while he has one,
  // otherwise 7, his own record.
  auto faceSeat = [] { return hundred::redBlackChatRules().faceMessage(0)["seatid"].asInt(); };
  // The three labels are joined with a bar after each, so one comparison covers all the areas and
  // a failure prints them together.
  auto stakes = [&] {
    std::string shown;
    for (const char* label : {"red_single_label", "black_single_label", "luck_single_label"})
      shown += harness::textOf(widget(label)) + "|";
    return shown;
  };
  // The messages are delivered first, then act does what the user does, then expect checks. An
  // expect may deliver further messages to test the way back.
  struct Case {
    const char* what;
    std::vector<std::string> messages;
    std::function<void()> act;
    std::function<void()> expect;
  };
  // In the last case 100 is bet on area 1 and the repeat reply lists [300]. The position in the
  // list is the area, so red shows 300, black keeps its 100, and the lucky area still shows its
  // prompt.
  const std::vector<Case> cases = {
      {"a repeat puts the repeat button out, and the seats view does not light it again",
       {R"({"cmd":6014,"state":1,"cd":15})"},
       [&] {
         // The gold is changed after the repeat on purpose. The refresh that runs once a second
         // sees the change within 1.1 seconds and redraws the chip row, and the repeat button has
         // to stay dark through it.
         model()->money = 5'000'000;
         room()->playerCallback(rules().repeatCode);
         model()->money = 4'000'000;
         player.run(1.1);
       },
       [&] {
         EXPECT_EQ(pk()->openAutoBet, 0);
         EXPECT_FALSE(widget("repeat")->isTouchEnabled());
         deliver(R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":4000000,"openautobet":1})");
         EXPECT_TRUE(widget("repeat")->isTouchEnabled()) << "the bet reply's switch lights it";
       }},
      {"on a rich seat the faces go from it, the own seat key is 8 and the own info stays on record 7",
       {ownSeat2, R"({"cmd":6003,"money":4000,"name":"mine","wintimes":3,"totaltimes":5})",
        R"({"cmd":6009,"res":1,"hasmoney":3900,"alertStr":""})"},
       [] {},
       [&] {
         EXPECT_EQ(faceSeat(), 2);
         // Three numbers exist side by side here: 2 is the rich seat, 8 the model's key for the
         // own seat and 7 the record of the user's own details.
         EXPECT_EQ(model()->ownSeat, 8);
         EXPECT_EQ(room()->records().record(7)->name, "mine");
         // The bet was refused with res 1, yet its hasmoney still replaces the 4,000 of the
         // earlier message.
         EXPECT_EQ(room()->records().record(7)->money, 3900);
         deliver(R"({"cmd":6013,"res":1})");
         EXPECT_EQ(faceSeat(), 7) << "sent off the seat, the faces go from his own record";
       }},
      {"a repeat reply without amounts leaves the stakes",
       {R"({"cmd":6009,"res":0,"money":100,"betid":0,"hasmoney":900})",
        R"({"cmd":6009,"res":0,"money":200,"betid":1,"hasmoney":700})",
        R"({"cmd":6032,"ret":0,"hasmoney":600,"lastBetMoneys":[]})"},
       [] {},
       [&] {
         EXPECT_EQ(stakes(), "100|200|点击下注|");
         // The empty list touches the stakes not at all, but the gold of the same reply is still
         // taken over.
         EXPECT_EQ(model()->money, 600);
       }},
      {"a repeat reply names the stakes of the areas it lists only",
       {R"({"cmd":6009,"res":0,"money":100,"betid":1,"hasmoney":900})",
        R"({"cmd":6032,"ret":0,"hasmoney":600,"lastBetMoneys":[300]})"},
       [] {},
       [&] { EXPECT_EQ(stakes(), "300|100|点击下注|"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These two messages start each case from the rest and off the rich seats, so the seat taken
    // in one case does not reach into the next.
    deliver(R"({"cmd":6014,"state":3,"cd":3})");
    deliver(R"({"cmd":6013,"res":1})");
    for (const std::string& m : c.messages) deliver(m);
    c.act();
    c.expect();
  }
}

// The room's own sounds: every bar code and the back key click once before they act, a seat tap and its repeat
// once between them, and the menu's codes, a chosen chip and the short-of-gold alert's answer not at all.
TEST_F(RedBlackRoom, EveryBarCodeClicksOnceAndTheMenuNotAtAll) {
  deliver(R"({"cmd":6014,"state":1,"cd":15})");
  const hundred::BarCodes& bar = rules().codes;
  const struct {
    const char* what;
    std::function<void()> tap;
    // The type is signed like the result of std::count, so the comparison below mixes no signed
    // and unsigned numbers.
    long clicks;
  } taps[] = {
      {"a bet on red", [&] { room()->actionCallback(8); }, 1},
      {"the shop", [&] { room()->actionCallback(bar.barShop); }, 1},
      {"the winners", [&] { room()->actionCallback(bar.winners); }, 1},
      {"the bet reward", [&] { room()->actionCallback(bar.betReward); }, 1},
      {"the back key", [&] { room()->keyBackClicked(); }, 1},
      {"the repeat", [&] { room()->playerCallback(rules().repeatCode); }, 1},
      {"a chip", [&] { room()->playerCallback(rules().firstChipCode); }, 0},
      {"the menu's rank", [&] { room()->actionCallBack(31); }, 0},
      {"the menu's card types", [&] { room()->actionCallBack(hundred::kMenuGameHelp); }, 0},
      {"the short-of-gold alert's answer", [&] { room()->fastBuyCallBack(3); }, 0},
  };
  model()->effectsOn = 1;
  // This is the line the recorder is expected to hold for the click, built from the same effect
  // table the game uses. Other sounds may be played by a tap without changing the count.
  const std::string click = "effect " + std::string(core::sound::gameEffectFile(40, 0, true));
  for (const auto& t : taps) {
    // A new recorder is installed for each tap, so clicks are not carried over. The pending flag
    // is cleared for the same reason: a request left open by one tap must not affect the next.
    auto played = RecordingOutput::install();
    model()->jackpotRequestPending = false;
    t.tap();
    EXPECT_EQ(std::count(played->begin(), played->end(), click), t.clicks) << t.what;
  }
}

TEST_F(RedBlackRoom, TheMenusBetRewardWaitsWithoutDimmingTheTable) {
  model()->jackpotRequestPending = false;
  // Code 24 is the menu's row for the bet reward. It goes through actionCallBack, the menu's
  // entry, and not through actionCallback, which serves the bar.
  room()->actionCallBack(24);
  Loading* busy = kit::findOnScene<Loading>(Loading::kTag);
  ASSERT_NE(busy, nullptr);
  engine::Node* backdrop = busy->getChildByTag(Loading::kBackdropTag);
  // Either form is accepted, no backdrop at all or a hidden one, because both leave the table
  // undimmed while the request is running.
  EXPECT_TRUE(backdrop == nullptr || !backdrop->isVisible());
}

// Between the end of the pay-out and the rest the round is still the user's: each tap as in the betting.
TEST_F(RedBlackRoom, TheRoundStaysTheUsersUntilTheRest) {
  ASSERT_GE(sitOnAFreeRichSeat(), 0);
  ASSERT_TRUE(untilBetting());
  const int64_t before = serverGold();
  press(area(0));
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 2)) << "red took the bet";
  // The counter is compared with its earlier value, since the wait must end with this round and
  // not with one that had ended before.
  const int ended = room()->roundsEnded();
  ASSERT_TRUE(harness.runUntil([&] { return room()->roundsEnded() > ended; }, kRound));
  // If the rest had already begun, the two taps below would be judged by other rules, so the test
  // stops here instead of reporting a misleading failure.
  ASSERT_EQ(model()->hundredRoundState, static_cast<int>(hundred::RoundState::Settling)) << "still before the rest";
  EXPECT_FALSE(room()->round().resultShown) << "the table is live again only in the rest";
  // He already holds one rich seat, so the tap has to aim at another that is free. The search is
  // bounded by the last seat.
  int freeSeat = 0;
  while (freeSeat < rules().richSeats - 1 && game().richSeat(freeSeat) != 0) ++freeSeat;
  const struct {
    const char* what;
    std::function<void()> tap;
    std::function<bool()> shown;
  } taps[] = {
      {"another rich seat", [&] { room()->playerCallback(rules().firstSeatCode + freeSeat); },
       [&] { return shows("下注时间不能换座~"); }},
      {"leaving", [&] { room()->actionCallBack(hundred::kMenuLeave); },
       [&] { return alertText() == "您正在游戏中，退出系统会按照结果正常结算，是否退出?"; }},
  };
  for (const auto& t : taps) {
    SCOPED_TRACE(t.what);
    t.tap();
    player.run(0.1);
    EXPECT_TRUE(t.shown());
  }
  answerAlert("close");
}

// Gold bet by touch counts towards the reward's tiers, and the claim button pays the first tier out.
TEST_F(RedBlackRoom, BetsByTouchReachATierThatTheClaimButtonPaysOut) {
  harness.server()->wallet().credit(model()->uid, 5'000'000);
  model()->money = serverGold();
  ASSERT_TRUE(untilBetting());
  press("chouma5");
  const int64_t chip = room()->chipAmount();
  // The loop below advances by the chip, so a chip of 0 would keep it running forever.
  ASSERT_GT(chip, 0);
  // The first tier wants 2,000,000 gold bet in all.
  for (int64_t bet = 0; bet < 2'000'000; bet += chip) {
    // Each tap waits until the server's gold has fallen by exactly one chip. That keeps bets from
    // overlapping and makes the running total certain; with a chip of 1,000,000, two taps reach
    // the tier.
    const int64_t before = serverGold();
    press(area(1));
    ASSERT_TRUE(harness.runUntil([&] { return serverGold() == before - chip; }, 2)) << bet;
  }
  player.rounds(1);
  // Nothing in the room shows the reward's button: its code comes as the room's own.
  room()->actionCallback(rules().codes.betReward);
  ASSERT_TRUE(harness.runUntil([&] { return pressable("lingquBtn"); }, 3)) << "a tier is reached";
  player.run(0.5);  // the dialog has grown to its size
  // The gold is read again after the round, so winnings and losses are already in it and the claim
  // alone accounts for the 8,000.
  const int64_t before = serverGold();
  press("lingquBtn");
  EXPECT_TRUE(harness.runUntil([&] { return serverGold() == before + 8'000; }, 3)) << "the first tier's gift";
  // Once paid, the tier must not be claimable a second time.
  EXPECT_FALSE(pressable("lingquBtn"));
}

}  // namespace
}  // namespace test
