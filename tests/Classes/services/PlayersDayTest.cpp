// One player's day in the hall, by touches against the practice server: every service he uses, and after each
// step the gold that the hall shows is the server's.
#include <gtest/gtest.h>

#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/lobby/HallBase.h"
#include "services/mail/RQ_GameEmail.h"
#include "services/pay/RQ_ChargeAlert.h"
#include "services/ranks/RQ_PlayerInfoLayer.h"
#include "services/ranks/RQ_RankScene.h"
#include "services/rewards/RQ_LoginReward.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/hall/HallFixture.h"
#include "tests/Classes/services/ListRows.h"
#include "tests/Classes/services/LoudspeakerListener.h"

namespace test {
namespace {

class PlayersDay : public HallWindows {
 protected:
  /// Purchases reach the client with the loudspeaker's heartbeat, every 5 s.
  static constexpr double kCreditPatience = 12;

  int uid() const { return model()->uid; }
  int64_t serverGold() { return server().wallet().gold(uid()); }

  engine::ListView* mails() {
    auto* box = kit::findOnScene<RQ_GameEmail>(RQ_GameEmail::kTag);
    return box ? engine::seekWidgetByName<engine::ListView>(box->root(), "listview") : nullptr;
  }

  template <class T>
  T* onScene() {
    for (engine::Node* child : player.scene()->getChildren()) {
      if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
  }

  /// After a step: the client holds the server's gold, and the hall shows it.
  void goldAgrees(const char* step) {
    SCOPED_TRACE(step);
    const bool agreed = harness.runUntil(
        [&] { return model()->money == serverGold() && textAt("gold_bg/gold_num") == kit::moneyText(serverGold()); },
        kCreditPatience);
    EXPECT_TRUE(agreed) << step << ": client " << model()->money << ", hall shows " << textAt("gold_bg/gold_num")
                        << ", server " << serverGold();
  }
};

TEST_F(PlayersDay, EveryServiceOfTheHallKeepsTheGoldTheServersOwn) {
  // A player back for his second day, who has seen the guide.
  engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
  player.open("first-scene");
  ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginBonus>() != nullptr; }, 15)) << "the wheel after login";

  // The daily wheel.
  const int64_t before = serverGold();
  player.run(0.5).tap("gobtn");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() != before; }, 3)) << "the prize is claimed at the press";
  player.run(8);
  player.tap(640, 360).run(1);
  goldAgrees("the daily wheel");
  EXPECT_EQ(onScene<RQ_LoginBonus>(), nullptr);

  // Then the hall's chain offers the first charge, which he declines.
  ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_ChargeAlert>() != nullptr; }, 2));
  player.run(0.5).back().run(0.5);
  EXPECT_EQ(onScene<RQ_ChargeAlert>(), nullptr);

  // Gold in the quick buy, paid through the test payment.
  player.tap("shop_btn").run(0.5).tap("item1");
  player.run(1).back().run(0.5);
  goldAgrees("gold bought");

  // The mail: the welcome gift of gold, and the day's diamonds.
  player.tap("email_btn");
  for (const char* title : {"新手见面礼", "每日登录奖励"}) {
    player.until(title);
    tapWidget(player, rowWith(mails(), "title", title));
    player.run(0.5).tap("middleBg/assure");
    goldAgrees(title);
    // The gold pop-up that celebrates it goes by itself.
    EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>() == nullptr; }, 5)) << title;
  }
  ASSERT_TRUE(harness.runUntil([&] { return model()->rmb == 60; }, kCreditPatience)) << "the mailed diamonds";
  player.back().run(0.5);

  // The diamonds for gold, in the quick buy's last row.
  player.tap("shop_btn").run(0.5).tap("item6").until("恭喜兑换成功~");
  EXPECT_EQ(model()->rmb, 0);
  player.back().run(0.5);
  goldAgrees("diamonds exchanged");

  // Enough paid for the first VIP level.
  player.tap("shop_btn").run(0.5).tap("item3");
  ASSERT_TRUE(harness.runUntil([&] { return model()->vlevel == 1; }, kCreditPatience)) << "VIP 1 at 60 yuan";
  EXPECT_EQ(server().accounts().find(uid())->vipLevel, 1);
  player.back().run(0.5);
  goldAgrees("VIP 1 reached");

  // The week card: bought, then today's gold claimed.
  player.tap("youhuika").run(0.5).tap("zhoukaBg/buyBtn").until("立即领取", kCreditPatience);
  goldAgrees("week card bought");
  player.tap("zhoukaBg/buyBtn").until("已领取");
  goldAgrees("week card claimed");
  player.back().run(0.5);

  // A guest has no bank: the hall sends him to bind his phone first.
  player.tap("bank_btn").until("您现在是游客，无法使用保险箱，请到个人中心绑定手机，确保账号安全");
  player.run(0.4).tap("smallBg/assure").run(0.5);
  const std::string phone = "13800000001";
  player.type("phone_cnt/phone_text", phone).type("phone_cnt/pwd_text", "first123").tap("phone_cnt/code_btn");
  toast("验证码已发送，请注意查收！");
  player.type("phone_cnt/code_text", codeSentTo(phone)).tap("blind_btn");
  toast("恭喜您绑定手机号码成功~");
  player.back().run(0.5);
  goldAgrees("phone bound");

  // The bank: in, out, and a gift card redeemed.
  player.tap("bank_btn").run(0.5);
  player.type("jinbi_text", "20").tap("cunru_btn").until("20万/50万");
  goldAgrees("deposited");
  player.type("jinbi_text", "5.5").tap("quchu_btn").until("14.50万/50万");
  goldAgrees("withdrawn");
  const practice::CardCodes::Card giftCard = server().cards().cards().front();
  player.tap("duihuan_btn").run(0.3).type("card_text", giftCard.id).type("pwd_text", giftCard.password);
  player.tap("assure");
  toast("恭喜兑换成功！");
  player.back().run(0.5);
  goldAgrees("gift card redeemed");

  // A red packet for a friend, who then hears him on the loudspeaker.
  practice::Account friendAccount;
  friendAccount.name = "老周";
  friendAccount = server().accounts().create(friendAccount, "secret123");
  player.tap("setting_btn").run(0.5).tap("hongbao_btn").run(0.5);
  player.type("id_text", std::to_string(friendAccount.uid)).type("jinbi_text", "2").tap("assure");
  player.until("您确认要给老周(ID:" + std::to_string(friendAccount.uid) + ")发红包吗？").run(0.3);
  player.tap("smallBg/assure").until("红包已送出，对方收到20000金币，手续费1000金币");
  EXPECT_EQ(server().wallet().gold(friendAccount.uid), friendAccount.money + 20'000);
  player.run(0.3).tap("smallBg/assure").run(0.3).back().run(0.5);
  goldAgrees("red packet sent");

  // The task that the bound phone finished.
  player.tap("task_btn").run(0.5).tap("chengjiu_btn").until("安全第一").until("领取奖励").tap("assure");
  goldAgrees("task claimed");
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>() == nullptr; }, 5));
  player.back().run(0.5);

  // The ranks, and a rival's card from them.
  player.tap("rank_btn");
  RQ_RankScene* ranks = nullptr;
  ASSERT_TRUE(harness.runUntil(
      [&] {
        return (ranks = onScene<RQ_RankScene>()) && ranks->currentList() && !ranks->currentList()->getItems().empty();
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
  goldAgrees("ranks looked at");

  // An activity.
  player.tap("act_btn").until("破产补助").run(0.5).back().run(0.5);
  goldAgrees("activity read");

  // A loudspeaker line that the friend hears.
  const std::string skey = server().sessions().open(friendAccount.uid, practice::Time(engine::Clock::epochMillis()));
  LoudspeakerListener friendsEar(server().endpoints().socketPort(1000), friendAccount.uid, skey);
  const std::string line = "谢谢老周，晚上一起炸金花";
  player.tap(640, 596).until("assureBtn").type("input_text", line).tap("assureBtn");
  ASSERT_TRUE(harness.runUntil([&] { return !friendsEar.lines().empty(); }, 5));
  EXPECT_EQ(friendsEar.lines().front()["str"].asString(), line);
  player.back().run(0.5);
  goldAgrees("loudspeaker line sent");

  // Broke: the bank emptied, then the tables took the rest.
  player.tap("bank_btn").run(0.5).type("jinbi_text", "14.5").tap("quchu_btn").until("0/50万");
  player.back().run(0.5);
  goldAgrees("bank emptied");
  server().wallet().pay(uid(), serverGold() - 1'000);
  goldAgrees("lost at the tables");
  // The cheapest room asks for more: he declines its offer and the relief comes.
  player.tap("zjh_room_btn").run(1.5).tap("roomsPage/pingming_room_1");
  ASSERT_TRUE(harness.runUntil([&] { return onScene<RQ_ChargeAlert>() != nullptr; }, 2));
  player.run(0.5).tap("bg/close");
  player.until("亲，您破产了，到账破产补助10000金币");
  ASSERT_TRUE(harness.runUntil([&] { return serverGold() == 11'000; }, 3));
  EXPECT_TRUE(harness.runUntil([&] { return onScene<RQ_LoginReward>() != nullptr; }, 6)) << "the grant celebrated";
  goldAgrees("relief granted");
  expectNothingMissing();
}

}  // namespace
}  // namespace test
