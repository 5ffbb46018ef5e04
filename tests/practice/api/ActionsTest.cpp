/*
 * Asks the practice server's API as a registered guest and checks the shape of the answers, the
 * refusal of wrong signatures, the activity pages with their pictures, reports and look-ups, and
 * the ranking boards. The shape test runs from a table of actions, while the signature test walks
 * the dispatcher's own list of names, so a new action is covered there without a row being added.
 * Tests that must alter or extend a signed URL build the target themselves and send it as raw
 * HTTP; the others leave that to the fixture's session helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/api/Dispatcher.h"
#include "practice/api/Reply.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using PracticeActions = PracticeFixture;

// One request and what its reply must hold. Extra members in the reply are not an error, so a row
// lists only what has to be there.
struct ActionCase {
  const char* action;
  Params params;
  /// Members that `data` must hold; an empty list asks for an array.
  std::vector<const char*> members;
};

// What the client reads of each reply, for a new guest that asks as the client asks.
const std::vector<ActionCase> kAnswered = {
    {"NnConfig", {}, {"keepAlives", "bigHorn", "brokeMoney", "max_vip", "accountSwitch", "callback"}},
    {"GoodsList", {}, {"drinks_list", "g7_list", "g23_list", "vip"}},
    {"VipList", {}, {"vexp", "vip", "vbank", "title"}},
    {"VipInfo", {}, {"lists", "bank_tips"}},
    {"ActList", {}, {"status", "list"}},
    {"AchievementInfo", {}, {"newTask", "achTask"}},
    {"AchievementUpdate", {}, {"head_edit", "name_edit", "kpqz_tnum", "win_play", "total_win_amt"}},
    {"PkVenueList", {}, {}},
    {"ReportBatteryDegree", {{"battery", int64_t{31}}}, {}},
    {"GetTroublePkgList", {}, {"unsafe_pkg"}},
    {"ReportTroublePlayer", {}, {}},
    {"GetPacket", {{"pkg", "a.b,c.d"}}, {}},
    {"CaptCallback", {{"capt_ret", int64_t{0}}, {"capt_token", "t"}}, {}},
    {"RankList", {{"rankType", int64_t{2}}}, {"caifu_list", "r2_list", "yingli_list", "r1_list"}},
    {"RankList", {{"rankType", int64_t{3}}}, {"r8_list", "r7_list"}},
    {"EmailList", {{"needContent", int64_t{0}}}, {"emails", "unread_nu"}},
    {"ChargeList", {}, {"item_list"}},
    {"MoneyTransferLog", {}, {}},
    {"LuckyJackpot", {}, {"game_rules", "award_record"}},
    {"PayProxy",
     {{"goodsId", "101"}},
     {"out_trade_no", "goods_price", "goods_rate", "goods_name", "goods_id", "notify_url", "buyer", "ext_info"}},
    {"BetRewardInfo", {}, {"bet_config", "curr_bet_num", "has_get"}},
    {"RbBetRewardInfo", {}, {"bet_config", "curr_bet_num", "has_get"}},
    {"LhdRewardInfo", {}, {"bet_config", "curr_bet_num", "has_get"}},
    {"FruitBetRewardInfo", {}, {"bet_config"}},
    {"DcxBetRewardInfo", {}, {"bet_config"}},
    {"DcxBetRewardLog", {}, {"list"}},
    {"LoginReward", {{"loginType", int64_t{1}}}, {"money"}},
    {"ChargeSetAddr",
     {{"name", "王小明"}, {"tel", "13800138000"}, {"qq", ""}, {"address", "北京市"}, {"email", ""}},
     {}},
};

// The rows share one guest and run in table order, so whatever an action changes is still there
// for the rows after it. A refused action ends the test at once, while missing members are
// collected and reported together.
TEST_F(PracticeActions, EachActionAnswersRetZeroWithTheMembersTheClientReads) {
  Sender player = senderOf(registerGuest());
  for (const auto& row : kAnswered) {
    Json::Value answer = session(row.action, player, row.params);
    ASSERT_EQ(answer["ret"].asInt(), 0) << row.action << " " << answer;
    const Json::Value& data = answer["data"];
    // A row without members accepts an object as well as an array; what fails here is anything
    // else, such as null. Where an object is required, as for ReportTroublePlayer, it is checked
    // separately below.
    if (row.members.empty() && !data.isObject()) EXPECT_TRUE(data.isArray()) << row.action;
    for (const char* member : row.members) EXPECT_TRUE(data.isMember(member)) << row.action << "." << member;
  }
  Json::Value trouble = session("ReportTroublePlayer", player);
  EXPECT_TRUE(trouble["data"].isObject());
  // The guest looks up himself, and even then his gold is left out of the reply.
  Json::Value self = session("PlayerInfo", player, {{"uid", std::to_string(player.uid)}});
  EXPECT_EQ(self["data"]["uid"].asInt(), player.uid);
  EXPECT_FALSE(self["data"].isMember("money")) << "a look-up shows no other player's gold";
}

TEST_F(PracticeActions, EveryActionIsKnownAndAWrongSignatureIsRefusedWithStatus200) {
  Sender player = senderOf(registerGuest());
  Sender forged = player;
  forged.session = "0123456789abcdef0123456789abcdef";
  for (std::string_view name : Dispatcher::actionNames()) {
    std::string action(name);
    if (action == "Testpay" || action == "UcLogin") continue;  // sent without a signature
    // With the session of another key the signature cannot match, whatever the action's form.
    std::string target = apiTarget(action, Form::Session, standardThree(), player, deployment);
    // The marker is six characters long, so the offset lands on the first digit of the signature.
    // All 32 are overwritten with zeros, which keeps the length right and leaves only the value
    // wrong.
    target.replace(target.find("&sign=") + 6, 32, std::string(32, '0'));
    HttpResult result = http("GET", target);
    ASSERT_EQ(result.status, 200) << action;
    // These two answer with a page and not with JSON, so the refusal is looked for in the text.
    if (action == "ActivityPage" || action == "ActPage") {
      EXPECT_NE(result.body.find("签名错误"), std::string::npos) << action;
      continue;
    }
    Json::Value answer = parseJson(result.body);
    EXPECT_EQ(answer["ret"].asInt(), static_cast<int>(Ret::Refused)) << action;
    EXPECT_EQ(answer["desc"].asString(), "签名错误") << action;
  }
  // A lower bound on the list, since the loop above would pass without checking anything if the
  // list were empty.
  EXPECT_GE(Dispatcher::actionNames().size(), 59u);
}

TEST_F(PracticeActions, ActivityPagesAreHtmlAndTheirPicturesArePngs) {
  Sender player = senderOf(registerGuest());
  Json::Value list = session("ActList", player)["data"]["list"];
  // Without an activity the loop below would check nothing and still pass.
  ASSERT_GT(list.size(), 0u);
  for (const auto& activity : list) {
    int id = activity["id"].asInt();
    std::string target =
        apiTarget("ActPage", Form::Session, standardThree({{"act_id", int64_t{id}}}), player, deployment);
    // The page URL carries more fields after the session part; they do not disturb the check.
    target.insert(target.find("&sign="), "&channel_id=3&style=1");
    HttpResult page = http("GET", target);
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find(activity["title"].asString()), std::string::npos) << page.body;
    HttpResult picture = http("GET", "/webImg/" + std::to_string(id) + ".png");
    ASSERT_EQ(picture.status, 200);
    // A PNG opens with 8 bytes of signature, 4 of chunk length, 4 of chunk type and 8 for width
    // and height, 24 in all. The type of the first chunk therefore stands at offset 12.
    ASSERT_GT(picture.body.size(), 24u);
    EXPECT_EQ(picture.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(picture.body.substr(12, 4), "IHDR");
  }
  std::string all = apiTarget("ActivityPage", Form::Session, standardThree(), player, deployment);
  all.insert(all.find("&sign="), "&channel_id=3&ac_cmd=doaclist&style=1");
  EXPECT_NE(http("GET", all).body.find("<html>"), std::string::npos);
}

TEST_F(PracticeActions, ReportsAndLookUpsRefuseUnknownPlayers) {
  Sender player = senderOf(registerGuest());
  Sender other = senderOf(registerGuest());
  // The three reports differ only in their target: another guest is accepted, while the reporter
  // himself and an unknown uid are refused.
  EXPECT_EQ(session("Report", player, {{"touid", int64_t{other.uid}}, {"type", int64_t{2}}})["ret"].asInt(), 0);
  EXPECT_EQ(session("Report", player, {{"touid", int64_t{player.uid}}, {"type", int64_t{2}}})["ret"].asInt(), 1);
  EXPECT_EQ(session("Report", player, {{"touid", int64_t{99}}, {"type", int64_t{2}}})["ret"].asInt(), 1);
  // Text that merely starts with digits is refused as a whole and not read as 12.
  EXPECT_EQ(session("PlayerInfo", player, {{"uid", "12ab"}})["ret"].asInt(), 1);
  EXPECT_EQ(session("PlayerInfo", player, {{"uid", std::to_string(other.uid)}})["data"]["name"],
            server->accounts().find(other.uid)->name);
}

TEST_F(PracticeActions, TheGoldRankingPlacesThePlayerAmongTheRegularsByHisGold) {
  Sender player = senderOf(registerGuest());
  struct Case {
    int64_t gold;
    int rank;
  };
  // The board has ten places. With 100,000 gold the player comes ninth, with eight regulars ahead
  // of him and one behind; with 50,000,000 only three stay ahead and he comes fourth.
  for (Case row : {Case{100'000, 9}, Case{50'000'000, 4}}) {
    Wallet& wallet = server->wallet();
    // Paying out the whole balance first makes the credit the exact new amount, whatever the
    // starting gold or the round before has left.
    wallet.pay(player.uid, wallet.gold(player.uid));
    wallet.credit(player.uid, row.gold);
    Json::Value board = session("RankList", player, {{"rankType", int64_t{1}}})["data"]["caifu_list"];
    ASSERT_EQ(board.size(), 10u);
    // Places count from 1, so a player who is missing from the board keeps 0 and fails the
    // comparison below.
    int own = 0;
    for (Json::ArrayIndex i = 0; i < board.size(); ++i) {
      EXPECT_EQ(board[i]["no"].asInt(), static_cast<int>(i) + 1);
      // Equal amounts may stand next to each other; only a rise from one place to the next is
      // wrong.
      if (i > 0) EXPECT_GE(board[i - 1]["amount"].asInt64(), board[i]["amount"].asInt64());
      if (board[i]["uid"].asInt() == player.uid) own = board[i]["no"].asInt();
    }
    EXPECT_EQ(own, row.rank) << row.gold;
  }
}

TEST_F(PracticeActions, TheProfitBoardListsTheRegularsByWhatTheyWon) {
  Sender player = senderOf(registerGuest());
  // The same request as in the gold ranking test: one reply carries both boards.
  Json::Value data = session("RankList", player, {{"rankType", int64_t{1}}})["data"];
  const Json::Value& board = data["yingli_list"];
  ASSERT_EQ(board.size(), 10u);
  for (Json::ArrayIndex i = 0; i < board.size(); ++i) {
    EXPECT_EQ(board[i]["no"].asInt(), static_cast<int>(i) + 1);
    EXPECT_GT(board[i]["amount"].asInt64(), 0);
    if (i > 0) EXPECT_GE(board[i - 1]["amount"].asInt64(), board[i]["amount"].asInt64());
  }
  // The same board is sent under a second name, and the two must agree entry for entry.
  EXPECT_EQ(data["r3_list"], board);
}

}  // namespace
}  // namespace practice::test
