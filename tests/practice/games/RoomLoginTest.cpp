#include <gtest/gtest.h>

#include "practice/games/RoomLogin.h"

namespace practice {
namespace {

using std::chrono::milliseconds;

struct Case {
  const char* what;
  int venue;
  int cmd;
  int gtype;    // -1: none sent
  bool ownKey;  // the player's live session key, else a stranger's
  int replyCmd;
  const char* field;  // "code" for refusals of the ZJH family, "ret" otherwise
  int value;
};

class RoomLoginCheck : public ::testing::TestWithParam<Case> {
 protected:
  Sessions sessions{std::chrono::hours(1)};
  Time now{milliseconds(1'000)};
};

TEST_P(RoomLoginCheck, AnswersOrRefusesFirst) {
  const Case& c = GetParam();
  const std::string key = sessions.open(7, now);
  const std::string other = sessions.open(8, now);
  Json::Value login(Json::objectValue);
  login["cmd"] = c.cmd;
  if (c.gtype >= 0) login["gtype"] = c.gtype;
  login["uid"] = 7;
  login["vid"] = 101;
  login["skey"] = c.ownKey ? key : other;
  RoomLoginResult result = checkRoomLogin(*findVenue(c.venue), login, sessions, now);
  EXPECT_EQ(result.reply["cmd"].asInt(), c.replyCmd) << c.what;
  EXPECT_EQ(result.reply[c.field].asInt(), c.value) << c.what;
  EXPECT_EQ(result.uid, c.replyCmd == 4002 || c.value != 0 ? 0 : 7) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomLoginCheck,
    ::testing::Values(Case{"zjh", 5, 1001, 1, true, 4000, "ret", 0}, Case{"niuniu", 1, 1001, 0, true, 4000, "ret", 0},
                      Case{"crazy niuniu", 18, 1001, 6, true, 4000, "ret", 0},
                      Case{"friend room", 10, 1001, 1, true, 4000, "ret", 0},
                      Case{"hundred bull", 60, 10000, 2, true, 10001, "ret", 0},
                      Case{"dragon tiger", 61, 3001, 3, true, 3002, "ret", 0},
                      Case{"zjh, another's key", 5, 1001, 1, false, 4002, "code", 505},
                      Case{"zjh login on a niuniu venue", 1, 1001, 1, true, 4002, "code", 3},
                      Case{"bull, another's key", 60, 10000, 2, false, 10001, "ret", 1},
                      Case{"dragon tiger with a zjh login", 61, 1001, 1, true, 3002, "ret", 4},
                      Case{"red black carries no gtype", 62, 6001, -1, true, 6002, "ret", 0},
                      Case{"red black, another's key", 62, 6001, -1, false, 6002, "ret", 1},
                      Case{"red black with a dragon-tiger login", 62, 3001, 3, true, 6002, "ret", 4}));

TEST(LoginOnlyRoom, RepliesBeforeAnythingAndClosesARefusal) {
  Sessions sessions{std::chrono::hours(1)};
  const Time now{milliseconds(1'000)};
  LoginOnlyRoom room(*findVenue(5), sessions);
  EXPECT_TRUE(room.joined(1, now).empty());
  Json::Value login(Json::objectValue);
  login["cmd"] = 1001;
  login["gtype"] = 1;
  login["uid"] = 7;
  login["skey"] = sessions.open(7, now);
  Outbox first = room.received(1, login, now);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].message["cmd"].asInt(), 4000);
  EXPECT_FALSE(first[0].closeAfter);
  EXPECT_EQ(room.connectionsOf(7), std::vector<ConnectionId>{1});

  login["skey"] = "stale";
  Outbox refused = room.received(2, login, now);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].message["cmd"].asInt(), 4002);
  EXPECT_TRUE(refused[0].closeAfter);
}

}  // namespace
}  // namespace practice
