// The lottery window against the practice server's lottery, by taps.
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "sidegames/lottery/LotteryPopUps.h"
#include "sidegames/lottery/RQ_LotteryDialog.h"
#include "tests/Classes/hall/lobby/HallFixture.h"
#include "tests/support/Nodes.h"
#include "tests/support/SideGames.h"

namespace test {
namespace {

JPacket message(const std::string& json) {
  JPacket packet;
  std::string text = json;
  EXPECT_EQ(packet.parse1(text), 0) << json;
  return packet;
}

// Opens the lottery window over the hall with 200'000 gold and waits for a betting phase with more
// than five seconds left. Tests then tap the window, or hand messages to the shared data manager
// as if the server had sent them. The second way changes nothing in the server's own books.
class LotteryWindow : public HallFixture {
 protected:
  void SetUp() override {
    lottery->init();
    player.open("hall");
    // The gold is set before the window opens, so the window starts from this amount.
    setGold(200'000);
    harness::openLotteryOverHall(player);
    // Into a betting phase, so that the window's areas are open.
    ASSERT_TRUE(harness.runUntil([this] { return window()->bettingOpen() && lottery->countdown > 5; }, 70));
  }
  void TearDown() override {
    // A delay of 0 ends the connection here, so it isn't still up when the next test starts.
    lottery->delayToStop(0);
    lottery->init();
  }
  // Looked up on the scene at each call, so it gives null once the window has closed.
  RQ_LotteryDialog* window() const { return harness::lotteryWindow(player.scene()); }
  engine::Widget* area(int i) const { return engine::findWidgetByName(window()->root(), "area" + std::to_string(i)); }
  std::string text(engine::Widget* within, const char* name) const {
    return harness::textOf(engine::findWidgetByName(within, name));
  }
  void tapArea(int i) {
    // The button has the same name in each area, so the tap goes to the middle of this area's own
    // button. The half second after it leaves time for the server's answer.
    const engine::Rect box = harness::worldBox(engine::findWidgetByName(area(i), "xiazhu_btn"));
    player.tap(box.midX(), box.midY()).run(0.5);
  }
  void hear(const std::string& json) {
    JPacket packet = message(json);
    lottery->handler_lottery_cmd(packet);
  }
  int64_t serverGold() { return harness.server()->wallet().gold(*harness::LibraryView::uid()); }

  RQ_LotteryDataManager* lottery = RQ_LotteryDataManager::getInstance();
};

TEST_F(LotteryWindow, ATapBetsTheChipAndTheAreaShowsTheStake) {
  tapArea(4);
  tapArea(4);
  // Two taps with the first chip of 1'000 add up to one stake of 2'000, which leaves 198'000 of
  // the 200'000.
  EXPECT_EQ(text(area(4), "user_xiazhu"), "2000");
  EXPECT_EQ(lottery->ownBets[4], 2'000);
  EXPECT_EQ(model()->money, 198'000);
  EXPECT_EQ(serverGold(), model()->money);
  // The next chip, from the server's list.
  player.tap("cur_select").run(0.2);
  EXPECT_EQ(lottery->currentChip, 5'000);
  EXPECT_EQ(text(engine::findWidgetByName(window()->root(), "cur_select"), "label"), "5000");
}

TEST_F(LotteryWindow, ARepeatSendsEveryBetIdTheEmptyOnesWithZero) {
  // Positions in lastBets are bet ids, so this repeats 5'000 on bet 2 alone. The flags below are
  // cleared because a repeat already done, a bet already placed or an answered auto-follow could
  // keep the button shut.
  lottery->lastBets = {0, 0, 5'000, 0, 0, 0};
  lottery->repeatDone = 0;
  lottery->betPlaced = lottery->autoFollowAnswered = false;
  // The controls don't follow values written by hand, so they are asked to work out their state
  // again.
  window()->controls()->checkButtonClickStatus();
  player.tap("repeat_xiazhu").run(0.5);
  EXPECT_EQ(lottery->repeatDone, 1);
  EXPECT_EQ(lottery->ownBets.size(), 6u) << "every bet id was answered";
  EXPECT_EQ(lottery->ownBets[2], 5'000);
  // 200'000 less the one repeated stake of 5'000; the five zero bets cost nothing.
  EXPECT_EQ(serverGold(), 195'000);
  EXPECT_EQ(model()->money, serverGold());
}

TEST_F(LotteryWindow, ARepeatThePlayerCannotAffordSendsNothing) {
  // This covers the 5'000 to be repeated, but not the minimum bet money that must be there on top
  // of it.
  setGold(9'999);
  lottery->lastBets = {0, 0, 5'000, 0, 0, 0};
  lottery->repeatDone = 0;
  lottery->betPlaced = lottery->autoFollowAnswered = false;
  // The rules would keep the button shut with this little gold. It is opened by hand so that the
  // tap reaches the check made when the repeat is pressed.
  window()->controls()->changeBtnStatus(RQ_LotteryXiaZhuAction::kRepeat, 1);
  player.tap("repeat_xiazhu");
  EXPECT_TRUE(toasts("重复下注金币不足"));
  EXPECT_EQ(serverGold(), 9'999);
  EXPECT_EQ(lottery->repeatDone, 0);
}

TEST_F(LotteryWindow, TheDrawShowsItsCardsPaysAndMovesTheHistory) {
  tapArea(5);
  // Taken before the draw, to be compared with the length after it.
  const std::size_t length = lottery->typeHistory.size();
  ASSERT_TRUE(harness.runUntil([this] { return !window()->bettingOpen(); }, 60));
  player.run(0.5);
  // A history short of eighteen is asked for again, and the server's has the new draw on top.
  EXPECT_EQ(lottery->typeHistory.size(), length + 1);
  // The newest draw is at the front of the history.
  EXPECT_EQ(lottery->typeHistory.front(), lottery->lastCardType);
  // The outcome of the draw isn't fixed, so the two sides are compared with each other and not
  // with an amount.
  EXPECT_EQ(model()->money, serverGold());
  engine::Widget* face = engine::findWidgetByName(engine::findWidgetByName(window()->root(), "card_0"), "type");
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->isVisible());
  EXPECT_EQ(text(window()->root(), "state_time"), "结算中");
}

TEST_F(LotteryWindow, AutoFollowLocksTheAreasUntilItIsCancelled) {
  lottery->lastBets = {0, 0, 0, 0, 1'000, 0};
  // An accepted auto-follow of three rounds, handed in directly. While rounds remain, the areas'
  // bet buttons take no touch.
  hear(R"({"cmd":10008,"res":0,"betcount":3,"lastBetMoneys":[0,0,0,0,1000,0]})");
  EXPECT_EQ(lottery->autoFollowRounds, 3);
  EXPECT_FALSE(engine::findWidgetByName(area(2), "xiazhu_btn")->isTouchEnabled());
  EXPECT_EQ(text(window()->root(), "auto_count"), "3次");
  // The button still cancels it.
  player.tap("auto_genzhu").run(0.5);
  EXPECT_EQ(lottery->autoFollowRounds, 0);
  EXPECT_TRUE(engine::findWidgetByName(area(2), "xiazhu_btn")->isTouchEnabled());
  // A failed cancel is reported by a toast.
  hear(R"({"cmd":10010,"res":1})");
  EXPECT_TRUE(toasts("取消自动跟注失败"));
}

TEST_F(LotteryWindow, IndicesFromTheServerNeverReachPastTheirLists) {
  // Bet ids run from 0 to 5, so 9, -1, 6 and 12 in these messages belong to no area. The messages
  // also carry more stakes than areas, an unknown card type and empty lists, and none of it may be
  // used as an index unchecked.
  hear(R"({"cmd":10004,"res":0,"betid":9,"money":500,"hasmoney":1})");
  hear(R"({"cmd":10005,"betinfos":[{"betid":-1,"totalbet":7},{"betid":6,"totalbet":7}]})");
  hear(R"({"cmd":10017,"res":0,"betcount":0,"hasmoney":1,"lastBetMoneys":[1,2,3,4,5,6,7,8]})");
  // The six areas take the first six stakes; the rest have no area.
  EXPECT_EQ(text(area(5), "user_xiazhu"), "6");
  hear(
      R"({"cmd":10011,"res":0,"winmoney":0,"hasmoney":1,"cardinfos":{"cards":[1,2,3,4,5],"cardtype":9},"lastBetMoneys":[]})");
  hear(R"({"cmd":10002,"state":1,"cd":30,"canbetmoneys":[],"canbetcount":[],"betinfos":[{"betid":12,"mybet":1}]})");
  // count() looks without adding, whereas operator[] would create the very entry whose absence is
  // checked.
  EXPECT_EQ(lottery->ownBets.count(9), 0u);
  EXPECT_EQ(lottery->ownBets.count(6), 0u);
  // An empty chip list leaves the chip selector with nothing to step through.
  player.tap("cur_select").run(0.2);
  EXPECT_EQ(lottery->chipIndex, 0);
}

TEST_F(LotteryWindow, WithNoRoundOptionsTheAutoFollowButtonsSendAndStepNothing) {
  // The last stake of 1'000 on bet 4 is what opens the auto-follow button, while the empty
  // canbetcount leaves it no number of rounds to send.
  hear(R"({"cmd":10002,"state":1,"cd":30,"canbetcount":[],"lastBetMoneys":[0,0,0,0,1000,0],"betinfos":[]})");
  ASSERT_TRUE(engine::findWidgetByName(window()->root(), "auto_genzhu")->isTouchEnabled());
  const std::string shown = text(window()->root(), "auto_count");
  for (const char* button : {"auto_add", "auto_minus", "auto_genzhu"}) player.tap(button).run(0.5);
  EXPECT_EQ(lottery->autoFollowOption, 0);
  EXPECT_EQ(text(window()->root(), "auto_count"), shown);
  // A start would have been refused: this player staked nothing in the last round.
  EXPECT_FALSE(toasts("上一轮没有下注，无法自动跟注"));
  EXPECT_EQ(lottery->autoFollowRounds, 0);
}

TEST_F(LotteryWindow, AWindowOpenedAgainOnTheLiveConnectionGetsTheTable) {
  // The long delay keeps the connection up after the close, so the second window meets a manager
  // that is already logged in and must still get the table.
  lottery->closeDelay = 600;
  player.tap("close").run(0.5);
  ASSERT_TRUE(lottery->connected);
  harness::openLotteryOverHall(player);
  EXPECT_EQ(text(engine::findWidgetByName(area(1), "xiazhu_btn"), "label"), "100倍");
  EXPECT_TRUE(window()->bettingOpen());
  // Its round options came with the table: a start goes out, and the server answers it.
  tapArea(4);
  player.tap("auto_genzhu").run(0.5);
  EXPECT_TRUE(toasts("上一轮没有下注，无法自动跟注"));
}

TEST_F(LotteryWindow, AWindowWhoseSceneWentHearsNothingMore) {
  // The scene is replaced without the window being closed first, so the manager must drop a window
  // that never said goodbye.
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  player.run(0.2);
  EXPECT_EQ(lottery->attachedWindow(), nullptr);
  EXPECT_FALSE(lottery->dialogOpen);
  const int64_t money = model()->money;
  // The message grants money, but the model's gold stays as it was because no window is there to
  // act on it.
  hear(R"({"cmd":10004,"res":0,"betid":1,"money":500,"hasmoney":1})");
  EXPECT_EQ(model()->money, money);
}

TEST_F(LotteryWindow, TheRulesAndTheRecordShutEachOtherOutButNoOtherNode) {
  engine::Node* other = engine::Node::create();
  // A foreign node is placed under the rules' tag, so a search that went by tag alone would find
  // the wrong node.
  player.scene()->addChild(other, 0, RQ_LotteryRule::kTag);
  ASSERT_NE(RQ_LotteryRule::start(), nullptr) << "another kind of node under the tag is not the record";
  EXPECT_TRUE(lottery->rulesOpen);
  EXPECT_EQ(RQ_RewardRecord::start(), nullptr);
  // The record button (the rules cover it; any tap on them closes them) asks for the record but opens nothing.
  lottery->rewardRecords.clear();
  engine::Widget* record = engine::findWidgetByName(window()->root(), "record_btn");
  const engine::Rect box = harness::worldBox(record);
  // The touch is given to the button itself, past the dispatcher, which would hand it to the rules
  // lying on top.
  record->onTouchBegan({box.midX(), box.midY()});
  record->onTouchEnded({box.midX(), box.midY()});
  player.run(0.5);
  EXPECT_FALSE(lottery->rewardRecords.empty()) << "the record was asked for";
  EXPECT_FALSE(lottery->recordOpen);
  EXPECT_TRUE(lottery->rulesOpen);
  RQ_LotteryRule::stop();
  EXPECT_FALSE(lottery->rulesOpen);
  player.tap("record_btn").run(0.5);
  EXPECT_TRUE(lottery->recordOpen);
  // The exclusion holds the other way round too: with the record open, the rules don't start.
  EXPECT_EQ(RQ_LotteryRule::start(), nullptr);
}

TEST_F(LotteryWindow, AWinnerGivenByHandShowsTheDefaultPictureWhileHisOwnIsNotOnTheDevice) {
  // The name is left empty, so a guest name stands in for it, and the picture file named here
  // isn't on the device.
  window()->lastWinner()->initPlayerInfo(3, 1, 424'242, 9'000, "", "nobody.png");
  engine::Widget* panel = engine::findWidgetByName(window()->root(), "win_player_root");
  EXPECT_EQ(text(panel, "name"), "guest0002");
  engine::Widget* holder = engine::findWidgetByName(panel, "avator");
  // The holder must have a single picture, with none left over from before underneath.
  ASSERT_EQ(holder->getNodes().size(), 1u);
  auto* picture = dynamic_cast<engine::Sprite*>(holder->getNodes().front());
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->getTexture()->path().find("gg_1.png"), std::string::npos) << picture->getTexture()->path();
}

TEST_F(LotteryWindow, TheHelpOpensOnceAndClosesItsPage) {
  RQ_LotteryAlert* help = RQ_LotteryAlert::start();
  ASSERT_NE(help, nullptr);
  // A second start returns the help already open, unlike the rules and the record, which give null
  // when shut out by each other.
  EXPECT_EQ(RQ_LotteryAlert::start(), help);
  EXPECT_TRUE(model()->webPageOpen);
  RQ_LotteryAlert::stop();
  player.run(0.1);
  EXPECT_FALSE(model()->webPageOpen);
  EXPECT_EQ(kit::findOnScene<RQ_LotteryAlert>(RQ_LotteryAlert::kTag), nullptr);
}

TEST_F(LotteryWindow, ClosingLeavesTheConnectionForTheCloseDelay) {
  lottery->closeDelay = 3;
  player.tap("close").run(0.5);
  EXPECT_EQ(window(), nullptr);
  EXPECT_TRUE(lottery->connected);
  // Half a second had passed since the close, so these three bring it to 3.5, beyond the delay of
  // 3.
  player.run(3);
  EXPECT_FALSE(lottery->connected);
}

}  // namespace
}  // namespace test
