// A player's mail, ranks, activities and loudspeaker over the practice server, by touches.
#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/bridge/JavaClasses.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/jni/FakeJavaBridge.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "services/activities/RQ_ActScene.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/rewards/RQ_LoginReward.h"
#include "tests/Classes/hall/lobby/HallFixture.h"
#include "tests/Classes/services/ListRows.h"
#include "tests/Classes/services/LoudspeakerListener.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

// Shared steps for the tests below. Both uid() and serverGold() need a logged-in player, since the
// uid is dereferenced unchecked; call them after player.open.
class Social : public HallFixture {
 protected:
  /// Taps the mail with that title, once its row shows.
  void openMail(const std::string& title) {
    // The row must be there before it is looked up: rowWith gives null for a missing title, and
    // tapWidget then fails its assertion.
    player.until(title);
    tapWidget(player, rowWith(mailList(), "title", title));
    player.run(0.5);
  }
  int uid() const { return *harness::LibraryView::uid(); }
  int64_t serverGold() { return harness.server()->wallet().gold(uid()); }
};

TEST_F(Social, AClaimedMailCreditsItsGoldOnceAndShowsItsDate) {
  player.open("hall").tap("email_btn");
  openMail("新手见面礼");
  player.until("欢迎来到练习场！这是为您准备的见面礼：5000金币，点击领取即可到账。");
  player.tap("middleBg/assure");
  // The gold is celebrated above every alert.
  auto rewardZ = [] {
    // Looks at the scene's direct children, because a local z-order can be compared among siblings
    // alone.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      if (dynamic_cast<RQ_LoginReward*>(child)) return child->getLocalZOrder();
    }
    // Stands for "not on the scene yet", which the wait below polls for.
    return -1;
  };
  ASSERT_TRUE(harness.runUntil([&] { return rewardZ() != -1; }, 3));
  EXPECT_EQ(rewardZ(), 504440);
  player.run(1);
  // The starting 100'000 plus the mail's 5'000, on the server first and then in the client.
  EXPECT_EQ(serverGold(), 105'000);
  EXPECT_EQ(model()->money, 105'000);
  engine::Widget* row = rowWith(mailList(), "title", "新手见面礼");
  ASSERT_TRUE(row);
  // A claimed row swaps its claim button for the date.
  EXPECT_FALSE(engine::findWidgetByName(row, "assure")->isVisible());
  EXPECT_TRUE(engine::findWidgetByName(row, "time")->isVisible());
  // The server has it read, so that a second claim is refused.
  auto claimed = harness.server()->mailbox().mailsOf(uid(), practice::Time(0));
  EXPECT_TRUE(claimed.front().read);
  // markRead returns false for a mail that is read already, and this is what keeps the gift from
  // being paid twice.
  EXPECT_FALSE(harness.server()->mailbox().markRead(uid(), claimed.front().id));
}

TEST_F(Social, ANoticeIsReadAsSoonAsItOpensAndTheServerHearsOfItWhateverTheAnswer) {
  player.open("hall").tap("email_btn");
  player.until("系统公告");
  // The loudspeaker's next heartbeat counts the mails the box found.
  ASSERT_TRUE(harness.runUntil([this] { return model()->getEmailUnReadNum() == 3; }, 6));
  // Kept as the base for the later checks, so that they test a drop of exactly one.
  const int unread = model()->getEmailUnReadNum();
  openMail("系统公告");
  EXPECT_EQ(model()->getEmailUnReadNum(), unread - 1) << "before the alert is answered";
  // Closed by its cross and not by the confirm button, to show that the answer plays no part in
  // marking the notice read.
  player.tap("middleBg/close").run(1);
  // Starts out false, so the test also fails if the notice is not in the mailbox.
  bool readOnServer = false;
  for (const practice::Mail& mail : harness.server()->mailbox().mailsOf(uid(), practice::Time(0))) {
    if (mail.title == "系统公告") readOnServer = mail.read;
  }
  EXPECT_TRUE(readOnServer);
  EXPECT_EQ(serverGold(), 100'000);
  // Opened again it shows its text and changes nothing.
  openMail("系统公告");
  // Still one below the first count: a second opening must not lower it again.
  EXPECT_EQ(model()->getEmailUnReadNum(), unread - 1);
  EXPECT_TRUE(kit::findOnScene<RQ_CommAlert>(RQ_CommAlert::kTag));
}

TEST_F(Social, ThePlayersOwnRowOpensHisOwnCardAndAnotherRowThatPlayersEntry) {
  practice::Account other;
  other.name = "老李";
  other.money = 98'600'000;
  other.games = 3'870;
  other.wins = 1'702;
  harness.server()->accounts().create(other, "secret123");
  player.open("hall");
  // Enough gold to bring the player into the ranking, though below the 98'600'000 of the other
  // account.
  setGold(60'000'000);
  // The login's rank reply is drawn at once; closing the window asks for a new one, with the player on it.
  player.tap("rank_btn").until("老李").back().run(1);
  player.tap("rank_btn");
  auto rankWindow = [] {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      if (auto* found = dynamic_cast<RQ_RankScene*>(child)) return found;
    }
    // The cast gives both returns the same pointer type, which the lambda's deduced return type
    // requires.
    return static_cast<RQ_RankScene*>(nullptr);
  };
  // The window can appear before its rows do. rowWith accepts a null list, so the condition stays
  // false until the player's own name is listed.
  ASSERT_TRUE(harness.runUntil(
      [&] { return rankWindow() && rowWith(rankWindow()->currentList(), "userName", model()->name); }, 3));
  RQ_RankScene* window = rankWindow();
  player.run(0.3);
  tapWidget(player, rowWith(window->currentList(), "userName", model()->name));
  player.run(0.5);
  // The own row opens the card through a special index and not through a place in the list.
  EXPECT_EQ(model()->playerCardIndex, RQ_PlayerInfoLayer::kOwnPlayer);
  auto* card = kit::findOnScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag);
  ASSERT_TRUE(card);
  EXPECT_EQ(textIn(card->root(), "username"), model()->name);
  // One 万 is 10'000, so 60'000'000 reads as 6000万.
  EXPECT_EQ(textIn(card->root(), "gold_num"), "6000万");
  player.back().run(0.5);
  tapWidget(player, rowWith(window->currentList(), "userName", "老李"));
  player.run(0.5);
  // Looked up again, since the card found before was closed by the back key.
  card = kit::findOnScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag);
  ASSERT_TRUE(card);
  EXPECT_EQ(textIn(card->root(), "username"), "老李");
  // 1'702 wins in 3'870 games are 43.98 percent; the card cuts the fraction off, where rounding
  // would give 44%.
  EXPECT_EQ(textIn(card->root(), "total_win_num"), "43%");
}

TEST_F(Social, TheActivityCentreShowsTheMarkedActivityAndEachTabItsOwnPage) {
  player.open("hall").tap("act_btn").until("破产补助").run(0.5);
  // Reads the recorded calls to the Java side afresh, so its size tells how many pages have been
  // opened so far.
  auto pages = [this] { return harness.java().callsOf("showWebUrlBySize"); };
  ASSERT_EQ(pages().size(), 1u);
  const std::string first = std::get<std::string>(pages()[0].args[0]);
  EXPECT_NE(first.find("action=ActPage"), std::string::npos) << first;
  // In the URL-encoded address %22 is a quotation mark and %3A a colon, so this looks for
  // act_id":1.
  EXPECT_NE(first.find("act_id%22%3A1"), std::string::npos) << first;
  auto* centre = [] {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
      if (auto* found = dynamic_cast<RQ_ActScene*>(child)) return found;
    }
    return static_cast<RQ_ActScene*>(nullptr);
  }();
  ASSERT_TRUE(centre);
  tapWidget(player,
            rowWith(engine::seekWidgetByName<engine::ListView>(centre->root(), "listview"), "title", "首充礼包"));
  player.run(0.5);
  // Exactly one more call: a tab opens its page once. The assertion also guards the index used
  // below.
  ASSERT_EQ(pages().size(), 2u);
  EXPECT_NE(std::get<std::string>(pages()[1].args[0]).find("act_id%22%3A2"), std::string::npos);
  EXPECT_TRUE(model()->activityPageOpen);
  player.back().run(0.5);
  // The flag has to fall with the window, as it tells the client that a web page is open.
  EXPECT_FALSE(model()->activityPageOpen);
}

TEST_F(Social, ALoudspeakerLineReachesAnotherPlayerAndCostsItsPrice) {
  practice::Server& server = *harness.server();
  practice::Account other;
  other.name = "老周";
  other = server.accounts().create(other, "secret123");
  // The session is opened directly on the server, so the listener gets a valid key without sending
  // a login request.
  const std::string skey = server.sessions().open(other.uid, practice::Time(engine::Clock::epochMillis()));
  // Created before the line is sent, so that the other player's connection already exists when the
  // server passes the line on.
  LoudspeakerListener listener(server.endpoints().socketPort(1000), other.uid, skey);

  player.open("hall");
  // The bar stands at y 619 with its top there; a tap on its middle opens the world chat.
  player.run(2).tap(640, 596).until("assureBtn");
  const std::string line = "今晚龙虎斗，一起来玩";
  player.type("input_text", line).tap("assureBtn");
  // lines() also collects from the socket, so asking repeatedly is what moves the listener
  // forward.
  ASSERT_TRUE(harness.runUntil([&] { return !listener.lines().empty(); }, 5));
  const Json::Value heard = listener.lines().front();
  EXPECT_EQ(heard["str"].asString(), line);
  EXPECT_EQ(heard["name"].asString(), model()->name);
  // Gives a heartbeat time to bring the price into the client: 100'000 less 10'000 leaves 90'000
  // on both sides.
  player.run(6);
  EXPECT_EQ(serverGold(), 90'000);
  EXPECT_EQ(model()->money, 90'000);
  // The lines sit in a ring of 100 slots and labaCount is one past the newest: a count of 1 reads
  // slot 0, and a count of 101 reads slot 0 again.
  EXPECT_EQ(model()->labaRing[(model()->labaCount - 1) % 100].message, line) << "the sender hears his own line too";
}

}  // namespace
}  // namespace test
