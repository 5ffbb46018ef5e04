#include <gtest/gtest.h>

#include <cstddef>

#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Clock.h"
#include "net/socket/MyTcpClient.h"
#include "practice/server/Server.h"
#include "services/mail/RQ_GameEmail.h"
#include "tests/Classes/hall/login/LoginFixture.h"
#include "tests/Classes/rooms/zjh/ZjhRoomFixture.h"

// The practice server stopped and started again during play: its accounts stay, every session and table is gone.
// The client finds out as it next speaks to the server, asks the player to log in again, and comes back to the hall
// with the same account and a live loudspeaker connection.
namespace test {
namespace {

constexpr const char* kRelogin = "登录鉴权失败，可能长时间没有操作或异常连接，需要重新加载游戏～";
constexpr double kDown = 5;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

template <class Fixture>
class Restarted : public Fixture {
 protected:
  /// Stops the server for a while and starts it again, noting what the player had.
  void restart() {
    uid_ = model()->uid;
    firstScenes_ = this->screens->firstScenes;
    halls_ = this->screens->halls.size();
    this->harness.restartServer(kDown);
  }

  /// Back in the hall through a new login, to the same account under a session the restarted server knows, and the
  /// loudspeaker connection, logged in with it, is kept.
  void expectLoggedInAgain() {
    harness::Harness& harness = this->harness;
    ASSERT_TRUE(harness.runUntil([&] { return this->screens->halls.size() > halls_; }, 10));
    EXPECT_EQ(this->screens->firstScenes, firstScenes_ + 1) << "the first scene opened again for the new login";
    EXPECT_EQ(model()->uid, uid_) << "the saved account logs in again";
    const practice::Time now(engine::Clock::epochMillis());
    EXPECT_EQ(harness.server()->sessions().uidOf(model()->skey, now), uid_);
    EXPECT_TRUE(harness.runUntil([] { return MyTcpClient::getInstance()->isConnect(); }, 10));
    harness.run(5);
    EXPECT_TRUE(MyTcpClient::getInstance()->isConnect()) << "the new session key keeps the loudspeaker";
    EXPECT_EQ(model()->money, harness.server()->wallet().gold(uid_));
  }

  int uid_ = 0;
  int firstScenes_ = 0;
  std::size_t halls_ = 0;
};

class RestartInTheHall : public Restarted<LoginFixture> {};

TEST_F(RestartInTheHall, TheNextRequestAsksForANewLoginToTheSameAccount) {
  launch();
  ASSERT_TRUE(reachesHall());
  player.run(2);
  restart();
  // Nothing in the hall asks the server while it sits; the loudspeaker's stale key is refused without a word.
  player.run(20);
  EXPECT_EQ(alertText(), "");
  EXPECT_EQ(screens->firstScenes, firstScenes_);
  // The hall's mail button, past the start-up pop-ups that lie over the hall.
  RQ_GameEmail::openEmail();
  ASSERT_TRUE(harness.runUntil([&] { return alertText() == kRelogin; }, 5)) << alertText();
  answerAlert("assure");
  expectLoggedInAgain();
}

class RestartAtTheTable : public Restarted<zjhroom::ZjhRoom> {};

TEST_F(RestartAtTheTable, TheReconnectAlertThenANewLoginLeadBackToTheHall) {
  restart();
  // The room's host is gone: the same host, then no other, and the player is asked.
  ASSERT_TRUE(harness.runUntil([&] { return alertText() == "网络异常，确认是否重新连接"; }, 5)) << alertText();
  answerAlert("assure");
  // The server is back but knows the session no more: the room login is refused as an authentication failure.
  ASSERT_TRUE(harness.runUntil([&] { return alertText() == kRelogin; }, 10)) << alertText();
  answerAlert("assure");
  expectLoggedInAgain();
  EXPECT_EQ(game().tableOf(uid_), nullptr) << "no table of the new server holds him";
}

}  // namespace
}  // namespace test
