/*
 * Checks the message a player card builds for a face or a magic expression in the different rooms,
 * and the text of the win rate. The message is built from a room's CardMessages, the two seats,
 * the shown player and the tapped icon, and is compared field by field without sending it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/common/RQ_RoomUserInfo.h"

namespace {

using rooms::CardMessages;
using rooms::CardRules;

TEST(RoomPlayerCard, EachRoomSendsItsOwnMessageWithItsOwnNumbering) {
  RQ_ZJHModel::getInstance()->uid = 100'001;
  // The price list is read from the kept configuration reply, so it is planted there first. Icon 0
  // costs 10 and icon 4 costs 50.
  CCHttpAgent::getInstance()->packetOf(kGameConfigRequest)->respValue =
      *engine::parseJson(R"({"data":{"price_face":[10,20,30,40,50]}})");
  const rooms::CardPlayer shown{.uid = 2'002};
  struct Row {
    const char* what;
    const CardMessages& room;
    bool own;
    int icon;
    int cmd, gtype;
    const char* key;
    int number;
  };
  // Icons count from 0, but the number sent starts at the room's own first: icon 2 is face 3 in
  // the zjh room and face 2 in the niuniu room.
  const Row rows[] = {
      {"zjh face", rooms::kZjhCard, true, 2, 1006, 1, "faceid", 3},
      {"niuniu face", rooms::kNiuNiuCard, true, 2, 1006, 0, "faceid", 2},
      {"crazy niuniu magic", rooms::kCrazyNiuNiuCard, false, 4, 1011, 6, "expressionid", 4},
      {"zjh magic", rooms::kZjhCard, false, 0, 1011, 1, "type", 1},
      {"hundred-player face", rooms::kHundredBullCard, true, 0, 10036, 2, "expressionid", 1},
      {"hundred-player magic", rooms::kHundredBullCard, false, 0, 10029, 2, "expressionid", 1},
      {"dragon-tiger magic", rooms::kDragonTigerCard, false, 0, 3024, 3, "expressionid", 0},
      {"ppl magic", rooms::kPplCard, false, 1, 8017, 1, "type", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Touching one's own seat, 1, makes a face message; touching seat 3 makes a magic message
    // aimed at that seat.
    const CardRules rules{.messages = row.room, .ownSeat = 1, .touchedSeat = row.own ? 1 : 3};
    const Json::Value m = rooms::cardMessage(rules, shown, row.icon);
    EXPECT_EQ(m["cmd"].asInt(), row.cmd);
    EXPECT_EQ(m["gtype"].asInt(), row.gtype);
    EXPECT_EQ(m["seatid"].asInt(), 1);
    EXPECT_EQ(m[row.key].asInt(), row.number);
    if (row.own) continue;
    EXPECT_EQ(m[row.room.targetKey].asInt(), 3);
    // The optional fields are checked both ways, so a room that does not use a field must leave it
    // out altogether.
    EXPECT_EQ(m.isMember("uid"), row.room.withUid);
    if (row.room.withUid) EXPECT_EQ(m["uid"].asInt(), 100'001);
    EXPECT_EQ(m.isMember("targetuid"), row.room.withTargetUid);
    if (row.room.withTargetUid) EXPECT_EQ(m["targetuid"].asInt(), 2'002);
    EXPECT_EQ(m.isMember("price"), row.room.withPrice);
    // The configuration's price of that expression, not the room's magic cost.
    if (row.room.withPrice) EXPECT_EQ(m["price"].asInt(), 10 * (row.icon + 1));
  }
}

// The percentage is cut, not rounded: 7 of 9 is 77.7 and shows 77. No games played gives 0 instead
// of a division by zero.
TEST(RoomPlayerCard, TheWinRateIsWholePercentsOfTheGamesPlayed) {
  EXPECT_EQ(rooms::RQ_RoomUserInfo::winRate(7, 9), "77％");
  EXPECT_EQ(rooms::RQ_RoomUserInfo::winRate(0, 0), "0％");
  EXPECT_EQ(rooms::RQ_RoomUserInfo::winRate(9, 9), "100％");
}

}  // namespace
