// Every builder's URL, handed to the practice server's own request parser and dispatcher.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "practice/api/Request.h"
#include "practice/api/Signature.h"
#include "practice/base/Deployment.h"
#include "practice/server/Server.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/net/ApiFixture.h"
#include "tests/Classes/net/http/PracticeView.h"

namespace {

// Texts that the URL encoding and the signature must both carry whole.
const std::string kName = "张三 😀&=+";
// Used by the tests that never ask the practice server to reply: the loopback server answers any
// uid and key, so no account or session has to exist for them.
const std::string kSessionKey = "a1b2c3";
constexpr int kUid = 4242;

// One call of a builder with the request it must produce. The rows run in order against one agent
// and one session.
struct Row {
  // Shown in failure messages only; a suffix such as "doRankList 3" tells variants of one builder
  // apart.
  const char* builder;
  // Takes the agent as an argument because the table is built before any fixture exists.
  std::function<void(CCHttpAgent&)> call;
  // The slot the reply goes to. Codes are not unique: both doVerifyPhoneNo rows use 1099, and
  // doGetVerifyCode and doGetCode share 1080, so a slot may hold the state of an earlier row.
  int code;
  const char* action;
  // Names stand in alphabetical order, the order in which JsonCpp lists members, since the text is
  // compared whole. It is empty when the request carries no parameters.
  const char* params;  // each parameter with its type: s text, i integer
};

// Rows may share an action and differ in code, as AccountSecurity and RankList do. The spelling of
// names matters: doMailBeat sends needContent and doEmailList need_content, both to EmailList.
// Rank type 7 has no slot of its own and lands in 1020, as type 1 does. The bank, transfer and
// mail rows carry no channel_id, subchannel_id or ts, so these cannot be taken for granted when a
// row is added.
const Row kRows[] = {
    {"doLoginCheck", [](auto& a) { a.doLoginCheck(kName); }, 1076, "UcLogin", "sid:s"},
    {"doGameConfig", [](auto& a) { a.doGameConfig(); }, 1034, "NnConfig", "channel_id:s subchannel_id:s ts:s"},
    {"doVenueList", [](auto& a) { a.doVenueList(); }, 1024, "VenueList",
     "channel_id:s channel_name:s channel_ver:s subchannel_id:s ts:s"},
    {"doGoodsList", [](auto& a) { a.doGoodsList(); }, 1008, "GoodsList", "channel_id:s subchannel_id:s ts:s"},
    {"doVipList", [](auto& a) { a.doVipList(); }, 1083, "VipList", "channel_id:s subchannel_id:s ts:s"},
    {"doGetVipInfo", [](auto& a) { a.doGetVipInfo(); }, 1113, "VipInfo", "channel_id:s subchannel_id:s ts:s"},
    {"doActList", [](auto& a) { a.doActList(); }, 1114, "ActList", "channel_id:s subchannel_id:s ts:s"},
    {"doGetTaskListInfo", [](auto& a) { a.doGetTaskListInfo(); }, 1138, "AchievementInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doUpdateTaskBasicInfo", [](auto& a) { a.doUpdateTaskBasicInfo(); }, 1139, "AchievementUpdate",
     "channel_id:s subchannel_id:s ts:s"},
    {"doReportBattery", [](auto& a) { a.doReportBattery(37); }, 1128, "ReportBatteryDegree",
     "battery:i channel_id:s subchannel_id:s ts:s"},
    {"doGetTroublePkgList", [](auto& a) { a.doGetTroublePkgList(); }, 1121, "GetTroublePkgList",
     "channel_id:s subchannel_id:s ts:s"},
    {"doReportTroublePlayer", [](auto& a) { a.doReportTroublePlayer(); }, 1120, "ReportTroublePlayer",
     "channel_id:s subchannel_id:s ts:s"},
    {"doReportBrushPkg", [](auto& a) { a.doReportBrushPkg(kName); }, 1127, "GetPacket",
     "channel_id:s pkg:s subchannel_id:s ts:s uid:s"},
    {"doPkVenueList", [](auto& a) { a.doPkVenueList(); }, 1133, "PkVenueList", "channel_id:s subchannel_id:s ts:s"},
    {"doBlindPhoneNum", [](auto& a) { a.doBlindPhoneNum("13800000000", kName, "1234"); }, 1087, "AccountSecurity",
     "channel_id:s code:s passwd:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doValidCode", [](auto& a) { a.doValidCode("1234"); }, 1101, "AccountSecurity",
     "channel_id:s code:s subchannel_id:s ts:s type:s"},
    {"doChangeBlindPhone", [](auto& a) { a.doChangeBlindPhone("138", "11", "22"); }, 1102, "AccountSecurity",
     "channel_id:s code:s old_code:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doUpdateAccountPwd", [](auto& a) { a.doUpdateAccountPwd("old", kName); }, 1088, "AccountSecurity",
     "channel_id:s old_passwd:s passwd:s subchannel_id:s ts:s type:s"},
    {"doResetPwd", [](auto& a) { a.doResetPwd("138", "pw", "33"); }, 1100, "AccountSecurity",
     "channel_id:s code:s passwd:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doSwitchUser", [](auto& a) { a.doSwitchUser("138", "pw"); }, 1089, "AccountSecurity",
     "channel_id:s passwd:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doSwitchValid", [](auto& a) { a.doSwitchValid("138", "pw"); }, 1103, "AccountSecurity",
     "channel_id:s is_confirm:s passwd:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doVerifyPhoneNo bind", [](auto& a) { a.doVerifyPhoneNo("138", true); }, 1099, "AccountSecurity",
     "channel_id:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doVerifyPhoneNo unbound", [](auto& a) { a.doVerifyPhoneNo("138", false); }, 1099, "AccountSecurity",
     "channel_id:s is_bind:s subchannel_id:s tel_no:s ts:s type:s"},
    {"doGetVerifyCode", [](auto& a) { a.doGetVerifyCode("138"); }, 1080, "SignupCode",
     "channel_id:s subchannel_id:s tel_no:s ts:s type:i"},
    {"doGetCode", [](auto& a) { a.doGetCode(); }, 1080, "SignupCode", "channel_id:s subchannel_id:s ts:s type:i"},
    {"doKeepAccoutSafe", [](auto& a) { a.doKeepAccoutSafe("138", "12", 2); }, 1079, "BindingPhone",
     "channel_id:s code:s subchannel_id:s tel_no:s ts:s type:i"},
    {"doModifyInfo", [](auto& a) { a.doModifyInfo(kName, 1, kName); }, 1016, "ModifyInfo",
     "channel_id:s name:s ps:s sex:i subchannel_id:s ts:s"},
    {"doQueryUserInfo", [](auto& a) { a.doQueryUserInfo("77"); }, 1104, "PlayerInfo",
     "channel_id:s subchannel_id:s ts:s uid:s"},
    {"doCaptCallback", [](auto& a) { a.doCaptCallback(1, kName); }, 1105, "CaptCallback",
     "capt_ret:i capt_token:s channel_id:s subchannel_id:s ts:s"},
    {"doJuBaoPlayer", [](auto& a) { a.doJuBaoPlayer(9, 2); }, 1059, "Report",
     "channel_id:s subchannel_id:s touid:i ts:s type:i"},
    {"doReport", [](auto& a) { a.doReport(9); }, 1059, "ReportAvatar", "channel_id:s subchannel_id:s touid:i ts:s"},
    {"doPayCallback", [](auto& a) { a.doPayCallback("x", 1, "g1", "t1", kName); }, 1108, "ApplePay",
     "channel_id:s goodId:s receipt_data:s subchannel_id:s tr_id:s ts:s"},
    {"doExchangeMoney", [](auto& a) { a.doExchangeMoney(5); }, 1006, "ExchangeMoney",
     "channel_id:s goods_id:i subchannel_id:s ts:s"},
    {"doNewExchangeMoney", [](auto& a) { a.doNewExchangeMoney(5, kName, "1", "2", kName, "e@x"); }, 1006,
     "ExchangeMoney", "addr:s channel_id:s email:s goods_id:i name:s qq:s subchannel_id:s tel:s ts:s"},
    {"doNewExchangeItemList", [](auto& a) { a.doNewExchangeItemList(); }, 1081, "ChargeList",
     "channel_id:s subchannel_id:s ts:s"},
    {"doNewExchangeUpdate", [](auto& a) { a.doNewExchangeUpdate(kName, "1", "2", kName, "e"); }, 1082, "ChargeSetAddr",
     "address:s channel_id:s email:s name:s qq:s subchannel_id:s tel:s ts:s"},
    {"doChangeMoneyInBankBox", [](auto& a) { a.doChangeMoneyInBankBox("take", 5'000'000'000LL); }, 1070, "Bank",
     "is_inroom:i money:i type:s"},
    {"doTransferMoneyToPlayer", [](auto& a) { a.doTransferMoneyToPlayer(8, 10'000); }, 1071, "MoneyTransfer",
     "money:i touid:i"},
    {"doTransferLog", [](auto& a) { a.doTransferLog(); }, 1072, "MoneyTransferLog", ""},
    {"doConvertAccount", [](auto& a) { a.doConvertAccount("c1", kName); }, 1077, "ActCodeCheck",
     "card_id:s card_pswd:s channel_id:s subchannel_id:s ts:s"},
    {"doCouponCardReward", [](auto& a) { a.doCouponCardReward(2); }, 1137, "CardRewadGet",
     "cardType:i channel_id:s subchannel_id:s ts:s"},
    {"doGetChargePool", [](auto& a) { a.doGetChargePool(); }, 1126, "LuckyJackpot",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGiveMoney", [](auto& a) { a.doGiveMoney(); }, 1035, "BrokeGet", "channel_id:s subchannel_id:s ts:s"},
    {"doMailBeat", [](auto& a) { a.doMailBeat(); }, 1075, "EmailList", "needContent:i"},
    {"doEmailList", [](auto& a) { a.doEmailList(1); }, 1073, "EmailList", "need_content:i"},
    {"doReadEmail", [](auto& a) { a.doReadEmail(3); }, 1074, "EmailReadGet", "id:i"},
    {"doRankList 0", [](auto& a) { a.doRankList(0); }, 1078, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 1", [](auto& a) { a.doRankList(1); }, 1020, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 2", [](auto& a) { a.doRankList(2); }, 1107, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 3", [](auto& a) { a.doRankList(3); }, 1116, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 4", [](auto& a) { a.doRankList(4); }, 1122, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 5", [](auto& a) { a.doRankList(5); }, 1129, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doRankList 7", [](auto& a) { a.doRankList(7); }, 1020, "RankList",
     "channel_id:s rankType:i subchannel_id:s ts:s"},
    {"doLoginReward", [](auto& a) { a.doLoginReward(2); }, 1011, "LoginReward",
     "channel_id:s loginType:i subchannel_id:s ts:s"},
    {"doTaskGetRewStart", [](auto& a) { a.doTaskGetRewStart(12); }, 1044, "AchievementReward",
     "channel_id:s id:i subchannel_id:s ts:s"},
    {"doOnLineReward", [](auto& a) { a.doOnLineReward(); }, 1084, "OnlineReward", "channel_id:s subchannel_id:s ts:s"},
    {"doGetMoneyTreeInfo", [](auto& a) { a.doGetMoneyTreeInfo(); }, 1085, "MoneyTreeInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetMoneyByTree", [](auto& a) { a.doGetMoneyByTree(); }, 1086, "MoneyTreeReward",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardInfo", [](auto& a) { a.doGetBetRewardInfo(); }, 1110, "BetRewardInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetReward", [](auto& a) { a.doGetBetReward(); }, 1111, "BetRewardGet", "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardList", [](auto& a) { a.doGetBetRewardList(); }, 1112, "BetRewardLog",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardInfoByRedBlack", [](auto& a) { a.doGetBetRewardInfoByRedBlack(); }, 1117, "RbBetRewardInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardByRedBlack", [](auto& a) { a.doGetBetRewardByRedBlack(); }, 1118, "RbBetRewardGet",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardListByRedBlack", [](auto& a) { a.doGetBetRewardListByRedBlack(); }, 1119, "RbBetRewardLog",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardInfoByLongHuDou", [](auto& a) { a.doGetBetRewardInfoByLongHuDou(); }, 1135, "LhdRewardInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetLongHuDouReward", [](auto& a) { a.doGetLongHuDouReward(); }, 1136, "LhdRewardGet",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardInfoByFruit", [](auto& a) { a.doGetBetRewardInfoByFruit(); }, 1123, "FruitBetRewardInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardByFruit", [](auto& a) { a.doGetBetRewardByFruit(); }, 1124, "FruitBetRewardGet",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardListByFruit", [](auto& a) { a.doGetBetRewardListByFruit(); }, 1125, "FruitBetRewardLog",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardInfoByKaiChuan", [](auto& a) { a.doGetBetRewardInfoByKaiChuan(); }, 1130, "DcxBetRewardInfo",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardByKaiChuan", [](auto& a) { a.doGetBetRewardByKaiChuan(); }, 1131, "DcxBetRewardGet",
     "channel_id:s subchannel_id:s ts:s"},
    {"doGetBetRewardListByKaiChuan", [](auto& a) { a.doGetBetRewardListByKaiChuan(); }, 1132, "DcxBetRewardLog",
     "channel_id:s subchannel_id:s ts:s"},
};

using test::deployment;
using test::parsed;

/// The parameter names with their types, as the rows write them.
std::string shapeOf(const Json::Value& param) {
  std::string shape;
  // A request without parameters sends JSON null, which has no members to list. It gives the empty
  // text that the doTransferLog row expects.
  if (!param.isObject()) return shape;
  for (const auto& name : param.getMemberNames()) {
    if (!shape.empty()) shape += ' ';
    // {"money":10000,"touid":8} gives "money:i touid:i", while "8" in quotes would give "touid:s"
    // and fail the row. Integers beyond 32 bits still count as i. Other types, a boolean for one,
    // show as ":?", which no row contains, so they fail too.
    shape += name + (param[name].isString() ? ":s" : param[name].isIntegral() ? ":i" : ":?");
  }
  return shape;
}

using Requests = test::ApiFixture;

/// The practice server without its ports, and an account of it with a live session to send as.
class Catalogue : public test::ApiFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The order of these members matters: the server is built from the folder and the clock, and the
  // account is created on the server. Destruction runs the other way, so the folder and the clock
  // outlive the server that uses them.
  test::TempFolder folder;
  practice::SteppedClock clock{practice::Time(1'700'000'000'000)};
  // Separate from the inherited loopback server. Requests travel over HTTP to the loopback server,
  // and the test then hands their URLs to this one directly. The last argument swallows the texts
  // the server passes to it.
  practice::Server practiceServer{{0, folder.path(), 7, deployment(), [](const std::string&) {}}, clock};
  int uid = practiceServer.accounts().create(practice::Account{}, "secret1").uid;
};

// Each row makes the full trip: the builder sends over HTTP, the loopback server records the
// target, the practice server's parser reads it back and its dispatcher judges it. So the URL
// encoding, the parameter types and the signature are tested together, by code that shares nothing
// with the expected values in the row.
TEST_P(Catalogue, EveryBuilderSendsItsActionFieldsAndASignatureThePracticeServerAccepts) {
  ASSERT_FALSE(deployment().signKey.empty());
  // Set before the first call, since the version goes out as the field ver and is also part of
  // what is signed.
  model->versionName = GetParam();
  // The agent must sign with the key this session was opened with. The opening time comes from the
  // clock the server itself was built with, so both work from the same time.
  agent->setUidAndSkey(uid, practiceServer.sessions().open(uid, clock.now()));
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.builder);
    // Puts the slot in a known state first. Otherwise a slot left waiting by an earlier row with
    // the same code could pass the check after the call, even if this builder had touched another
    // slot.
    agent->packetOf(row.code)->status = CCHttpPacket::kParsed;
    row.call(*agent);
    // Must be checked before nextUrl, which drains the main queue and waits until the slot has
    // left this state.
    EXPECT_EQ(agent->packetOf(row.code)->status, CCHttpPacket::kWaiting);
    std::string url = nextUrl(row.code);
    // An empty URL means that the request or its reply did not come within ten seconds. The
    // assertion leaves the whole test, so the rows after this one are not run.
    ASSERT_FALSE(url.empty());
    // The reply came back to the slot of the request's code.
    EXPECT_EQ(agent->packetOf(row.code)->status, CCHttpPacket::kParsed);
    auto request = parsed(url);
    EXPECT_EQ(request.field("action"), row.action);
    EXPECT_EQ(request.field("ver"), GetParam());
    EXPECT_TRUE(request.paramIsValid);
    EXPECT_EQ(shapeOf(request.param), row.params);
    // The text decoded from the URL must equal, byte for byte, the one kept in the slot. The rows
    // that send kName would show here if an unescaped & or + had cut or changed it.
    EXPECT_EQ(request.paramText, agent->packetOf(row.code)->paramText);
    // The server may refuse what is asked, but not the signature or the session it came with.
    Json::Value reply = practiceServer.dispatcher().reply(request);
    // The three refusals that would be the request's own doing: a wrong signature, a session not
    // accepted, and an action the dispatcher does not know. Others may come, since the new account
    // need not have the phone, mail or goods a row names.
    EXPECT_NE(reply["desc"].asString(), "签名错误") << url;
    EXPECT_NE(reply["ret"].asInt(), 906) << url;
    EXPECT_NE(reply["desc"].asString(), "未知的请求") << url;
  }
}

// Runs the whole table once per version, as the version enters the signature and the practice
// server must accept both.
INSTANTIATE_TEST_SUITE_P(Versions, Catalogue, ::testing::Values("2.5.0", "1.3.0"));

// Checks values where the table checks only names and types. The requests go to the loopback
// server, whose plain reply is enough for nextUrl to return.
TEST_F(Requests, TextsAndMoneyArriveWholeInTheParametersAndTheSignedText) {
  agent->setUidAndSkey(kUid, kSessionKey);
  // Makes the bank request below carry is_inroom as 1.
  model->inRoom = true;
  agent->doModifyInfo(kName, 2, "签名 🎲");
  auto modify = parsed(nextUrl(1016));
  EXPECT_EQ(modify.param["name"].asString(), kName);
  EXPECT_EQ(modify.param["ps"].asString(), "签名 🎲");
  // The signed text joins name=value pairs in alphabetical order with nothing between them. Only
  // the stretch from name to sex is searched for, because channel_id comes before it and
  // subchannel_id and ts after it.
  EXPECT_NE(practice::sortedParameterText(modify.param).find("name=" + kName + "ps=签名 🎲sex=2"), std::string::npos);

  // The amount does not fit in 32 bits. Cut down to them, 5000000000 would arrive as 705032704, so
  // the builder, the JSON text and the parser must all keep 64 bits.
  agent->doChangeMoneyInBankBox("take", 5'000'000'000LL);
  auto bank = parsed(nextUrl(1070));
  EXPECT_EQ(bank.param["money"].asInt64(), 5'000'000'000LL);
  EXPECT_EQ(bank.param["is_inroom"].asInt(), 1);
  // The whole text can be compared here because the bank request has these three parameters and no
  // ts that would change from call to call.
  EXPECT_EQ(practice::sortedParameterText(bank.param), "is_inroom=1money=5000000000type=take");
}

// What is sent and what is signed differ for this request, so a signature made from the parameter
// text as sent would not match.
TEST_F(Requests, TheTransferLogSendsNullAndSignsAnEmptyText) {
  agent->setUidAndSkey(kUid, kSessionKey);
  agent->doTransferLog();
  auto request = parsed(nextUrl(1072));
  // The line break belongs to the expected text: it reaches the server along with the null.
  EXPECT_EQ(request.paramText, "null\n");
  // Computes the expected signature with the practice server's own function, from the action, the
  // session key, the version the fixture set, an empty parameter text and the signing key of the
  // deployment.
  EXPECT_EQ(request.field("sign"),
            practice::sessionSignature("MoneyTransferLog", kSessionKey, "2.5.0", "", deployment().signKey));
}

}  // namespace
