// One player's day in the hall, by touches against the practice server: every service he uses, and after each
// step the gold that the hall shows is the server's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/lobby/HallBase.h"
#include "practice/games/LoginWheel.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/rewards/RQ_LoginReward.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/hall/HallFixture.h"
#include "tests/Classes/services/ListRows.h"
#include "tests/Classes/services/LoudspeakerListener.h"
#include "tests/practice/support/PracticeFixture.h"

namespace test {
namespace {

class PlayersDay : public HallWindows {
 protected:
  /// Purchases reach the client with the loudspeaker's heartbeat, every 5 s.
  static constexpr double kCreditPatience = 12;
  /// The silence after which the client reconnects its loudspeaker, and the new login's heartbeat comes at once.
  static constexpr int kLoudspeakerPatience = 8;
  // What the server pays for the quick buy's third row, and for the week card at purchase and once a day.
  static constexpr int64_t kVipGoodsGold = 1'180'000, kWeekCardGold = 100'000, kWeekCardDay = 50'000;

  int uid() const { return model()->uid; }
  int64_t serverGold() { return server().wallet().gold(uid()); }

  /// A step whose reply carries the player's gold. The loudspeaker's heartbeats, which copy the server's gold into
  /// the client, are held from just after one of them to the check, so the client can have the new figure only
  /// from the reply; and the step must change the server's gold by `change`.
  void replyStep(const char* step, int64_t change, const std::function<void()>& act) {
    SCOPED_TRACE(step);
    const int last = model()->labaHeartTime;
    ASSERT_TRUE(harness.runUntil([&] { return model()->labaHeartTime != last; }, 6)) << "a heartbeat";
    const int heardAt = model()->labaHeartTime;
    server().loudspeaker().holdHeartbeats(true);
    const int64_t before = serverGold();
    ASSERT_EQ(model()->money, before);
    act();
    EXPECT_TRUE(harness.runUntil([&] { return model()->money == serverGold(); }, 2))
        << "client " << model()->money << ", server " << serverGold();
    EXPECT_EQ(serverGold() - before, change);
    EXPECT_LT(Utils::getCurrentTime() - heardAt, kLoudspeakerPatience) << "no reconnect brought a heartbeat in";
    server().loudspeaker().holdHeartbeats(false);
  }

  /// A step that the server settles through the heartbeat: the client hears of it within two of them.
  void creditedStep(const char* step, int64_t change, const std::function<void()>& act) {
    SCOPED_TRACE(step);
    const int64_t before = serverGold();
    act();
    EXPECT_TRUE(harness.runUntil([&] { return serverGold() == before + change && model()->money == serverGold(); },
                                 kCreditPatience))
        << "changed by " << serverGold() - before << ", client " << model()->money << ", server " << serverGold();
  }

  /// The session key of another account, from the login that a client of his sends.
  std::string logIn(const practice::Account& account, const std::string& password) {
    using namespace practice::test;
    const Params params = {{"channel_id", "3"},
                           {"subchannel_id", "0"},
                           {"ts", "1700000000000"},
                           {"user", account.user},
                           {"password", password}};
    std::string error;
    const std::optional<practice::Deployment> keys = practice::loadDeployment(practice::defaultDeploymentFile(), error);
    if (!keys) throw harness::Failure("the practice server's deployment file: " + error);
    const HttpResult reply = httpExchange(
        server().endpoints().httpPort, [&] { server().poll(); }, "GET",
        apiTarget("LoginProxy", Form::Login, params, Sender{}, *keys));
    return parseJson(reply.body)["data"]["skey"].asString();
  }

  /// Between steps: the hall shows the gold the client holds, which is the server's.
  void hallShowsServerGold(const char* step) {
    SCOPED_TRACE(step);
    const bool agreed = harness.runUntil(
        [&] { return model()->money == serverGold() && textAt("gold_bg/gold_num") == kit::moneyText(serverGold()); },
        kCreditPatience);
    EXPECT_TRUE(agreed) << step << ": client " << model()->money << ", hall shows " << textAt("gold_bg/gold_num")
                        << ", server " << serverGold();
  }
};

TEST_F(PlayersDay, EveryServiceOfTheHallKeepsTheGoldTheServersOwn) {
  // A new guest, who has seen the guide.
  engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
  player.open("first-scene");
  ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginBonus>(player.scene()) != nullptr; }, 15))
      << "the wheel after login";

  // The daily wheel: claimed at the press, its reply read when the wheel stops.
  const int64_t beforeWheel = serverGold();
  const int64_t prize = practice::wheelPrize(uid(), practice::Time(engine::Clock::epochMillis())).gold;
  replyStep("the daily wheel", prize, [&] {
    player.run(0.2).tap("gobtn");
    EXPECT_TRUE(harness.runUntil([&] { return serverGold() != beforeWheel; }, 1)) << "claimed at the press";
    harness.runUntil([&] { return model()->money != beforeWheel; }, 7);
  });
  player.run(3).tap(640, 360).run(1);
  hallShowsServerGold("the daily wheel");
  EXPECT_EQ(onScene<RQ_LoginBonus>(player.scene()), nullptr);

  // Then the hall's chain offers the first charge, which he declines.
  ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_ChargeAlert>(player.scene()) != nullptr; }, 2));
  player.run(0.5).back().run(0.5);
  EXPECT_EQ(onScene<RQ_ChargeAlert>(player.scene()), nullptr);

  // Gold in the quick buy, paid through the test payment and told by the heartbeat.
  creditedStep("gold bought", 60'000, [&] { player.tap("shop_btn").run(0.5).tap("item1"); });
  player.run(1).back().run(0.5);
  hallShowsServerGold("gold bought");

  // The mail: the welcome gift of gold, whose reply carries the gold, and the day's diamonds, which the heartbeat
  // brings.
  player.tap("email_btn");
  auto claimMail = [&](const char* title) {
    player.until(title);
    tapWidget(player, rowWith(mailList(), "title", title));
    player.run(0.5).tap("middleBg/assure");
  };
  replyStep("新手见面礼", 5'000, [&] { claimMail("新手见面礼"); });
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>(player.scene()) == nullptr; }, 5))
      << "the gold pop-up that celebrates it goes by itself";
  const int64_t diamondsBefore = model()->rmb;
  creditedStep("每日登录奖励", 0, [&] { claimMail("每日登录奖励"); });
  ASSERT_TRUE(harness.runUntil([&] { return model()->rmb == diamondsBefore + 60; }, kCreditPatience))
      << "the mailed diamonds";
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>(player.scene()) == nullptr; }, 5));
  player.back().run(0.5);
  hallShowsServerGold("mail claimed");

  // The diamonds for gold, in the quick buy's last row: the exchange's reply carries the gold.
  replyStep("diamonds exchanged", 66'000, [&] { player.tap("shop_btn").run(0.5).tap("item6").until("恭喜兑换成功~"); });
  EXPECT_EQ(model()->rmb, 0);
  player.back().run(0.5);
  hallShowsServerGold("diamonds exchanged");

  // Enough paid for the first VIP level.
  creditedStep("VIP 1 reached", kVipGoodsGold, [&] { player.tap("shop_btn").run(0.5).tap("item3"); });
  ASSERT_TRUE(harness.runUntil([&] { return model()->vlevel == 1; }, kCreditPatience)) << "VIP 1 at 60 yuan";
  EXPECT_EQ(server().accounts().find(uid())->vipLevel, 1);
  player.back().run(0.5);
  hallShowsServerGold("VIP 1 reached");

  // The week card: bought, then today's gold claimed; the card page does not change the gold itself.
  creditedStep("week card bought", kWeekCardGold,
               [&] { player.tap("youhuika").run(0.5).tap("zhoukaBg/buyBtn").until("立即领取", kCreditPatience); });
  creditedStep("week card claimed", kWeekCardDay, [&] { player.tap("zhoukaBg/buyBtn").until("已领取"); });
  player.back().run(0.5);
  hallShowsServerGold("week card");

  // A guest has no bank: the hall sends him to bind his phone first.
  player.tap("bank_btn").until("您现在是游客，无法使用保险箱，请到个人中心绑定手机，确保账号安全");
  player.run(0.4).tap("smallBg/assure").run(0.5);
  const std::string phone = "13800000001";
  player.type("phone_cnt/phone_text", phone).type("phone_cnt/pwd_text", "first123").tap("phone_cnt/code_btn");
  toast("验证码已发送，请注意查收！");
  player.type("phone_cnt/code_text", codeSentTo(phone)).tap("blind_btn");
  toast("恭喜您绑定手机号码成功~");
  player.back().run(0.5);
  hallShowsServerGold("phone bound");

  // The bank: in and out, each reply carrying the gold; then a gift card, told by the heartbeat.
  player.tap("bank_btn").run(0.5);
  replyStep("deposited", -200'000, [&] { player.type("jinbi_text", "20").tap("cunru_btn").until("20万/50万"); });
  replyStep("withdrawn", 55'000, [&] { player.type("jinbi_text", "5.5").tap("quchu_btn").until("14.50万/50万"); });
  const practice::CardCodes::Card giftCard = server().cards().cards().front();
  creditedStep("gift card redeemed", giftCard.gold, [&] {
    player.tap("duihuan_btn").run(0.3).type("card_text", giftCard.id).type("pwd_text", giftCard.password);
    player.tap("assure");
    toast("恭喜兑换成功！");
  });
  player.back().run(0.5);
  hallShowsServerGold("bank");

  // A red packet for a friend, who then hears him on the loudspeaker. The friend's account is made on the server,
  // not by a second client's registration.
  practice::Account friendAccount;
  friendAccount.name = "老周";
  friendAccount = server().accounts().create(friendAccount, "secret123");
  player.tap("setting_btn").run(0.5).tap("hongbao_btn").run(0.5);
  player.type("id_text", std::to_string(friendAccount.uid)).type("jinbi_text", "2").tap("assure");
  player.until("您确认要给老周(ID:" + std::to_string(friendAccount.uid) + ")发红包吗？").run(0.3);
  replyStep("red packet sent", -21'000,
            [&] { player.tap("smallBg/assure").until("红包已送出，对方收到20000金币，手续费1000金币"); });
  EXPECT_EQ(server().wallet().gold(friendAccount.uid), friendAccount.money + 20'000);
  player.run(0.3).tap("smallBg/assure").run(0.3).back().run(0.5);
  hallShowsServerGold("red packet sent");

  // The task that the bound phone finished.
  player.tap("task_btn").run(0.5).tap("chengjiu_btn").until("安全第一").until("领取奖励");
  replyStep("task claimed", 10'000, [&] { player.tap("assure"); });
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>(player.scene()) == nullptr; }, 5));
  player.back().run(0.5);
  hallShowsServerGold("task claimed");

  // The ranks, and a rival's card from them.
  player.tap("rank_btn");
  RQ_RankScene* ranks = nullptr;
  ASSERT_TRUE(harness.runUntil(
      [&] {
        return (ranks = onScene<RQ_RankScene>(player.scene())) && ranks->currentList() &&
               !ranks->currentList()->getItems().empty();
      },
      5));
  player.run(0.5);
  engine::Widget* first = ranks->currentList()->getItems().front();
  const std::string rival = textIn(first, "userName");
  tapWidget(player, first);
  player.run(0.5);
  auto* playerCard = kit::findOnScene<RQ_PlayerInfoLayer>(RQ_PlayerInfoLayer::kTag);
  ASSERT_TRUE(playerCard);
  EXPECT_EQ(textIn(playerCard->root(), "username"), rival);
  player.back().run(0.5).back().run(0.5);
  hallShowsServerGold("ranks looked at");

  // An activity.
  player.tap("act_btn").until("破产补助").run(0.5).back().run(0.5);
  hallShowsServerGold("activity read");

  // A loudspeaker line that the friend hears; its price comes with the heartbeat. The friend logs in, and a
  // listener speaking the loudspeaker's protocol stands for his client.
  const std::string skey = logIn(friendAccount, "secret123");
  ASSERT_FALSE(skey.empty()) << "the friend's login";
  LoudspeakerListener friendsEar(server().endpoints().socketPort(1000), friendAccount.uid, skey);
  const std::string line = "谢谢老周，晚上一起炸金花";
  player.tap(640, 596).until("assureBtn").type("input_text", line);
  creditedStep("loudspeaker line sent", -10'000, [&] { player.tap("assureBtn"); });
  ASSERT_TRUE(harness.runUntil([&] { return !friendsEar.lines().empty(); }, 5));
  EXPECT_EQ(friendsEar.lines().front()["str"].asString(), line);
  player.back().run(0.5);
  hallShowsServerGold("loudspeaker line sent");

  // Broke: the bank emptied, then the tables took the rest; the tables are not played here, the server's wallet
  // is charged directly.
  player.tap("bank_btn").run(0.5);
  replyStep("bank emptied", 145'000, [&] { player.type("jinbi_text", "14.5").tap("quchu_btn").until("0/50万"); });
  player.back().run(0.5);
  server().wallet().pay(uid(), serverGold() - 1'000);
  hallShowsServerGold("lost at the tables");
  // The cheapest room asks for more: he declines its offer and the relief comes with its reply.
  player.tap("zjh_room_btn").run(1.5);
  replyStep("relief granted", 10'000, [&] {
    player.tap("roomsPage/pingming_room_1");
    ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_ChargeAlert>(player.scene()) != nullptr; }, 2));
    player.run(0.5).tap("bg/close");
    player.until("亲，您破产了，到账破产补助10000金币");
  });
  EXPECT_EQ(serverGold(), 11'000);
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>(player.scene()) != nullptr; }, 6))
      << "the grant celebrated";
  hallShowsServerGold("relief granted");
  expectNothingMissing();
}

}  // namespace
}  // namespace test
