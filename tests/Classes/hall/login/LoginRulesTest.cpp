/*
 * Checks the login's rules as plain functions, with no scene, clock or server: values go in and
 * the returned decision, row, message or outcome is compared. The first part covers the login
 * chain and the saved account, the second the two number patterns, and the rest the room logins
 * from the message sent to the reading of the reply. Most cases are table rows, so a new rule
 * usually means a new row.
 */
#include <gtest/gtest.h>

#include "hall/login/LoginSteps.h"
#include "hall/login/RealNameChecks.h"
#include "hall/login/RoomLogin.h"

namespace login {
namespace {

// Slot status: 0 waiting, 1 transport failure, 2 not JSON, 3 parsed.
TEST(LoginChain, EachReplyLeadsToItsNextStep) {
  // A `next` of -1 means the following step is not compared. The ranks step leads to the venues
  // when either `review` or `deepLink` is set, and otherwise straight to the finish. The row with
  // status 4 expects the same Continue as a parsed reply. For the login, 302 drops the account and
  // repeats the login step, while 901, 800 and 805 end it and 906 offers a retry.
  struct Row {
    int op, status;
    bool ok;
    int ret;
    bool review, deepLink;
    Step step;
    int next;
  } rows[] = {
      {kOpLogin, 0, false, 0, false, false, Step::Wait, -1},
      {kOpRanks, 1, false, 0, false, false, Step::NextHost, -1},
      {kOpVenues, 2, false, 0, false, false, Step::Repeat, -1},
      {kOpLogin, 3, true, 0, false, false, Step::LoggedIn, kOpRanks},
      {kOpLogin, 3, false, 901, false, false, Step::Fatal, -1},
      {kOpLogin, 3, false, 800, false, false, Step::Fatal, -1},
      {kOpLogin, 3, false, 805, false, false, Step::Fatal, -1},
      {kOpLogin, 3, false, 302, false, false, Step::ForgetAccount, kOpLogin},
      {kOpLogin, 3, false, 906, false, false, Step::RetryAlert, kOpRetryAlert},
      {kOpRanks, 3, false, 1, false, false, Step::RetryAlert, kOpRetryAlert},
      {kOpRanks, 3, true, 0, false, false, Step::Continue, kOpFinish},
      {kOpRanks, 3, true, 0, true, false, Step::Continue, kOpVenues},
      {kOpRanks, 4, true, 0, false, true, Step::Continue, kOpVenues},
      {kOpVenues, 3, true, 0, false, true, Step::Continue, kOpFinish},
      {kOpFinish, 3, true, 0, false, false, Step::Wait, -1},
      {kOpHosts, 1, false, 0, false, false, Step::Wait, -1},
  };
  for (const Row& r : rows) {
    const Decision d = decide(r.op, r.status, r.ok, r.ret, r.review, r.deepLink);
    EXPECT_EQ(d.step, r.step) << "op " << r.op << " status " << r.status << " ret " << r.ret;
    // Rows that wait, change host, repeat or end have no next step to hold them to.
    if (r.next >= 0) {
      EXPECT_EQ(d.next, r.next) << "op " << r.op << " ret " << r.ret;
    }
  }
}

// Both parts need at least four bytes: "abcd" with "1234" is just enough, while three bytes in
// either one fail however long the other is.
TEST(LoginChain, ASavedAccountOfThreeBytesIsNotUsed) {
  EXPECT_TRUE(usableAccount("abcd", "1234"));
  EXPECT_FALSE(usableAccount("abc", "12345"));
  EXPECT_FALSE(usableAccount("abcde", "123"));
}

// A card number has 18 characters, the last a digit or a capital X, or 15 digits; 16 and 17 fail.
// In 110101199013074578 the year 1990 is followed by month 13, which fails, as does a leading
// zero. A mobile number has eleven digits, and its prefix counts too: 138 and 170 pass, 128 and
// 198 do not.
TEST(RealNameChecks, TheNumbersPassOnlyInTheirForms) {
  struct Row {
    const char* text;
    const char* pattern;
    bool passes;
  } rows[] = {
      {"110101199003074578", kIdCardPattern, true},  {"11010119900307457X", kIdCardPattern, true},
      {"11010119900307457x", kIdCardPattern, false}, {"110101900307457", kIdCardPattern, true},
      {"1101019003074571", kIdCardPattern, false},   {"11010119900307457", kIdCardPattern, false},
      {"110101199013074578", kIdCardPattern, false}, {"011010199003074578", kIdCardPattern, false},
      {"13812345678", kMobilePattern, true},         {"17012345678", kMobilePattern, true},
      {"12812345678", kMobilePattern, false},        {"19812345678", kMobilePattern, false},
      {"1381234567", kMobilePattern, false},
  };
  for (const Row& r : rows) EXPECT_EQ(matchesPattern(r.text, r.pattern), r.passes) << r.text;
  // The explicit length keeps all 13 bytes: eleven digits, the zero and the x. Built from the
  // literal alone, the string would end at the zero and leave a number that passes.
  EXPECT_FALSE(matchesPattern(std::string("13812345678\0x", 13), kMobilePattern)) << "a zero byte inside";
}

// Several types share a command, `gtype` and scene and differ in how the load is left: 1 and 11
// both send 10000 for HundredBull, but 1 can be closed while 11 goes to the hall on cancel. In
// these rows exactly one of `closable` and `toHall` is true.
TEST(RoomLogins, EachRoomTypeSendsItsLoginAndAwaitsItsRoom) {
  struct Row {
    int type, cmd, gtype;
    RoomScene scene;
    bool closable, toHall;
  } rows[] = {
      {0, 1001, 1, RoomScene::Zjh, true, false},           {1, 10000, 2, RoomScene::HundredBull, true, false},
      {5, 3001, 3, RoomScene::DragonTiger, true, false},   {10, 1001, 0, RoomScene::NiuNiu, true, false},
      {11, 10000, 2, RoomScene::HundredBull, false, true}, {12, 3001, 3, RoomScene::DragonTiger, false, true},
      {13, 1001, 1, RoomScene::Zjh, false, true},          {15, 1001, 1, RoomScene::Zjh, true, false},
      {16, 1001, 1, RoomScene::Zjh, false, true},          {17, 1001, 6, RoomScene::CrazyNiuNiu, true, false},
  };
  for (const Row& r : rows) {
    const RoomTypeRow row = roomTypeRow(r.type);
    EXPECT_EQ(row.cmd, r.cmd) << r.type;
    EXPECT_EQ(row.gtype, r.gtype) << r.type;
    EXPECT_EQ(row.scene, r.scene) << r.type;
    EXPECT_EQ(row.closable, r.closable) << r.type;
    EXPECT_EQ(row.toHallOnCancel, r.toHall) << r.type;
  }
}

TEST(RoomLogins, TheFriendRoomsAddTheirFieldsAndOnlyZjhSendsItsMode) {
  // Designated initializers must follow the order in which the struct declares its fields. The
  // values differ where a mix-up would matter, such as 4 and 2 for the two round counts.
  RoomLoginInputs in{.uid = 9,
                     .version = "2.5.0",
                     .sessionKey = "k",
                     .zjhMode = 1,
                     .vlevel = 3,
                     .friendRoomId = 77,
                     .friendBaseBet = 100,
                     .friendMinMoney = 5000,
                     .friendShow = 1,
                     .friendAllInRounds = 4,
                     .friendSeeRounds = 2};
  const Json::Value create = roomLoginMessage(RoomType::FriendCreate, in);
  // Creating sends 0 although the inputs carry room 77; joining, below, sends the 77.
  EXPECT_EQ(create["roomid"].asInt(), 0);
  EXPECT_EQ(create["mid"].asInt(), 10);
  EXPECT_EQ(create["allin_rn"].asInt(), 4);
  EXPECT_EQ(create["see_rn"].asInt(), 2);
  // The key is spelled `minmomey` in the message itself, so the lookup has to match it letter for
  // letter.
  EXPECT_EQ(create["minmomey"].asInt(), 5000);
  const Json::Value join = roomLoginMessage(RoomType::FriendJoin, in);
  EXPECT_EQ(join["roomid"].asInt(), 77);
  // Asks for the key itself, because reading a missing one gives a null that converts to 0.
  EXPECT_FALSE(join.isMember("show"));
  const Json::Value niuniu = roomLoginMessage(RoomType::NiuNiu, in);
  EXPECT_FALSE(niuniu.isMember("ismenpai"));
  EXPECT_FALSE(niuniu.isMember("roomid"));
  EXPECT_EQ(niuniu["vid"].asInt(), 101);
  EXPECT_EQ(niuniu["skey"].asString(), "k");
  EXPECT_EQ(roomLoginMessage(RoomType::Zjh, in)["ismenpai"].asInt(), 1);
}

// `cmd` picks which field is read: 4002 goes by `code`, 3002 and 10001 by `ret`, and 4000 enters
// even with `ret` 5. An `alertStr` in the reply is the text shown; without one, `ret` 2 and 7 have
// texts of their own. A `cmd` sent as the string "4000" is not taken for the number, so the load
// stays.
TEST(RoomLogins, TheFirstMessageDecidesTheLoad) {
  struct Row {
    const char* message;
    ReplyAction action;
    const char* text;
  } rows[] = {
      {R"({"cmd": 4000, "ret": 5})", ReplyAction::Enter, ""},
      {R"({"cmd": 4002, "code": 506, "alertStr": "满员"})", ReplyAction::ToastAndClose, "满员"},
      {R"({"cmd": 4002, "code": 3})", ReplyAction::Quit, ""},
      {R"({"cmd": 4002, "code": 1})", ReplyAction::AuthAlert, ""},
      {R"({"cmd": 10001, "ret": 0})", ReplyAction::Enter, ""},
      {R"({"cmd": 3002, "ret": 1})", ReplyAction::AuthAlert, ""},
      {R"({"cmd": 3002, "ret": 2})", ReplyAction::Quit, "uid 不存在"},
      {R"({"cmd": 10001, "ret": 3, "alertStr": "金币不足"})", ReplyAction::Quit, "金币不足"},
      {R"({"cmd": 10001, "ret": 7})", ReplyAction::Quit, "非法请求"},
      {R"({"cmd": -1})", ReplyAction::Stay, ""},
      {R"({"cmd": "4000"})", ReplyAction::Stay, ""},
  };
  for (const Row& r : rows) {
    Json::Value message;
    // A row that does not parse stops the test here, before a null message could be judged as a
    // reply.
    ASSERT_TRUE(Json::Reader().parse(r.message, message));
    const ReplyOutcome outcome = replyOutcome(RoomType::Zjh, message);
    EXPECT_EQ(outcome.action, r.action) << r.message;
    EXPECT_EQ(outcome.text, r.text) << r.message;
  }
  // The scene depends on the reply as well as on the room type: RedBlack enters DragonTiger on
  // 3002 but Zjh on 4000, as the last check shows.
  Json::Value dragonTiger;
  dragonTiger["cmd"] = 3002;
  dragonTiger["ret"] = 0;
  EXPECT_EQ(replyOutcome(RoomType::RedBlack, dragonTiger).scene, RoomScene::DragonTiger);
  Json::Value zjhReply;
  zjhReply["cmd"] = 4000;
  EXPECT_EQ(replyOutcome(RoomType::NiuNiu, zjhReply).scene, RoomScene::NiuNiu);
  EXPECT_EQ(replyOutcome(11, zjhReply).scene, RoomScene::HundredBull);
  EXPECT_EQ(replyOutcome(RoomType::RedBlack, zjhReply).scene, RoomScene::Zjh) << "only 1, 10, 11 and 17 leave ZJH";
}

}  // namespace
}  // namespace login
