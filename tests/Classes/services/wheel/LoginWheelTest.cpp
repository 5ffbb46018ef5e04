/*
 * Spins the login wheel against the practice server and checks that gold and loginRewardGot change
 * only when the server grants the claim. The expected prize is asked of the server's own
 * wheelPrize for this player and time, so no amount is fixed here. Refusals are brought about by
 * marking the wheel as taken behind the open window's back.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "hall/lobby/HallBase.h"
#include "practice/games/LoginWheel.h"
#include "services/wheel/RQ_LoginBonus.h"
#include "tests/Classes/services/ServicesFixture.h"
#include "tests/support/Nodes.h"

namespace test {
namespace {

using LoginWheel = ServiceWindows;

TEST_F(LoginWheel, SpinsToTheServersPrizeAndTakesTheGoldItPays) {
  player.open("login-wheel");
  const practice::WheelPrize& prize = practice::wheelPrize(model()->uid, practice::Time(engine::Clock::epochMillis()));
  const int64_t before = account().money;
  // The close is tapped one second into the spin. It must bring up the toast asking the player to
  // wait, and leave the wheel turning to its prize.
  player.tap("gobtn").run(1).tap("close");
  toast("正在为您抽奖，请稍等!");
  EXPECT_EQ(model()->money, before) << "the claim is read when the wheel stops";
  player.run(5);
  EXPECT_EQ(textAt("reward_title"), prize.name);
  EXPECT_EQ(model()->money, before + prize.gold);
  EXPECT_EQ(account().money, before + prize.gold);
  EXPECT_EQ(model()->loginRewardGot, 1);
  expectNothingMissing();
}

TEST_F(LoginWheel, ClosedBeforeTheSpinItClaimsNothing) {
  player.open("login-wheel");
  const int64_t before = account().money;
  player.tap("close").run(1);
  EXPECT_FALSE(practice::wheelTaken(server().accounts(), model()->uid, practice::Time(engine::Clock::epochMillis())));
  EXPECT_EQ(account().money, before);
  EXPECT_EQ(model()->loginRewardGot, 0);
}

TEST_F(LoginWheel, ARefusedClaimAddsNoGoldAndAsksForANewLogin) {
  player.open("login-wheel");
  // The mark comes after the window has opened, so the client still offers the spin and only the
  // server's answer refuses it.
  practice::markWheelTaken(server().accounts(), model()->uid, practice::Time(engine::Clock::epochMillis()));
  const int64_t before = model()->money;
  player.tap("gobtn").until("登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～", 8);
  EXPECT_EQ(model()->money, before);
  EXPECT_EQ(model()->loginRewardGot, 0);
}

// The alert's close ends the application, and until it ends the wheel's next look at the claim puts the alert back;
// its confirm logs in anew, and the hall opens.
TEST_F(LoginWheel, TheRefusedClaimsAlertEndsTheGameByItsCloseAndLogsInAgainByItsConfirm) {
  player.open("login-wheel");
  practice::markWheelTaken(server().accounts(), model()->uid, practice::Time(engine::Clock::epochMillis()));
  player.tap("gobtn").until("登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～", 8).run(0.5);
  player.tap("close").run(0.5);
  EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
  EXPECT_TRUE(harness::shows(player.scene(), "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～"));
  player.tap("assure");
  EXPECT_TRUE(player.harness().runUntil([] { return lobby::HallBase::running() != nullptr; }, 10));
}

TEST(WheelTurn, BringsTheWonSectorUnderThePointer) {
  // 2160 is six full turns of 360. Sector 3 stops 108 short of that, which is 36 for each sector.
  EXPECT_EQ(RQ_LoginBonus::rotationFor(0), 2160);
  EXPECT_EQ(RQ_LoginBonus::rotationFor(3), 2052);
}

}  // namespace
}  // namespace test
