// The requests whose URLs differ from the common forms: login, guest registration, host list, pay orders, activity
// pages and the test payment.
#include <gtest/gtest.h>

#include "core/config/RQ_ChannelManager.h"
#include "core/config/singleton.h"
#include "core/config/string_res.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "net/http/RequestUrl.h"
#include "practice/api/Request.h"
#include "practice/api/Signature.h"
#include "practice/base/Deployment.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/net/ApiFixture.h"
#include "tests/Classes/net/http/PracticeView.h"

namespace {

using test::deployment;
using test::parsed;

// Rebuilds the signature from what the request itself carries: its version, the text of its
// decoded parameters and the session, joined with the deployment's signing key. A field that
// changed on its way through escaping and parsing therefore gives another signature and a false
// result. The session is passed in rather than read from the request, so a wrong sid fails as
// well.
bool signedWith(const practice::ApiRequest& request, std::string_view action, const std::string& session) {
  return request.field("sid") == session &&
         request.field("sign") == practice::sessionSignature(action, session, request.field("ver"),
                                                             practice::sortedParameterText(request.param),
                                                             deployment().signKey);
}

using Forms = test::ApiFixture;

TEST_F(Forms, LoginSignsWithSessionZeroAndEndsWithAnEmptySessionId) {
  // A live key is set first to show that login does not sign with it: afterwards skey is "0", and
  // that is also the session in the signature.
  agent->setUidAndSkey(7, "live-key");
  java->script(kMisc, "getBatteryTemp", 31);
  java->script(kMisc, "getPhoneIMSI", std::string("imsi"));
  agent->doLogin("玩家😀", "secret", "5", "6");
  std::string url = nextUrl(1010);
  EXPECT_TRUE(url.ends_with("&sessionId="));
  EXPECT_EQ(agent->skey, "0");
  auto request = parsed(url);
  EXPECT_TRUE(signedWith(request, "LoginProxy", "0"));
  EXPECT_EQ(request.param["user"].asString(), "玩家😀");
  EXPECT_EQ(request.param["channel_id"].asString(), "5");
  EXPECT_EQ(request.param["battery"].asInt(), 31);
  EXPECT_EQ(request.param["phonenos"].asString(), "imsi");
  EXPECT_EQ(request.param["os"].asString(), "android");
  EXPECT_EQ(model->batteryTemp, 31);
  EXPECT_TRUE(model->batteryReported);
}

TEST_F(Forms, GuestRegistrationCountsItsAccountsAndLeavesAnUnreadBatteryUnrecorded) {
  // The reading of -1 is still sent to the server as it is, but it must not set batteryReported,
  // unlike the 31 of the login test.
  java->script(kMisc, "getBatteryTemp", -1);
  agent->doAutoRegister("phone", "mac", "imei", "imsi", "nos", "5", "6");
  auto first = parsed(nextUrl(1010));
  EXPECT_TRUE(signedWith(first, "LoginProxy", "0"));
  // The request carries the count before this registration and the file gets the count after it.
  // With no count stored, 0 is sent and "1" saved; once the file reads "1", the next call sends 1
  // and saves "2".
  EXPECT_EQ(first.param["os_count"].asInt(), 0);
  EXPECT_EQ(first.param["battery"].asInt(), -1);
  EXPECT_FALSE(first.param.isMember("user"));
  EXPECT_FALSE(first.param.isMember("os_board"));
  EXPECT_FALSE(model->batteryReported);
  auto saves = java->callsOf("saveFileToSd");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(std::get<std::string>(saves[0].args[1]), "1");

  java->script(kMisc, "getContentFromSdr", std::string("1"));
  agent->doAutoRegister("phone", "mac", "imei", "imsi", "nos", "5", "6");
  EXPECT_EQ(parsed(nextUrl(1010)).param["os_count"].asInt(), 1);
  EXPECT_EQ(std::get<std::string>(java->callsOf("saveFileToSd").back().args[1]), "2");
}

TEST_F(Forms, TheHostListGoesToItsCallersHostAndSignsWithTheTimeItSends) {
  model->uid = 99;
  agent->doGainNewHost(server.url("/elsewhere/api.php?"));
  std::string url = nextUrl(1109);
  // This request has no session, so a time in milliseconds takes the place of sid. The signature
  // has to use the very same value: a second clock reading between the two could differ and the
  // check would fail.
  EXPECT_TRUE(url.starts_with(server.url("/elsewhere/api.php?action=GainNewHost&ver=2.5.0&sid=1700000000123&sign=")));
  auto request = parsed(url);
  EXPECT_TRUE(signedWith(request, "GainNewHost", "1700000000123"));
  EXPECT_EQ(request.param["uid"].asInt(), 99);
}

TEST_F(Forms, WithoutAJavaTimeTheHostListSignsWithTheEngineClock) {
  java->script(kMisc, "getUnixTime", std::string());
  // Stepped time stands still between calls, so the value read into now is exactly the one the
  // request must carry.
  engine::Clock::useSteppedTime();
  engine::Clock::advance(86'400);  // a day ahead of the system's time, so only the engine clock can give this
  const std::string now = std::to_string(engine::Clock::epochMillis());
  agent->doGainNewHost(server.url("/api.php?"));
  auto request = parsed(nextUrl(1109));
  // The clock mode is shared by the whole process, so it is put back for the tests that follow.
  engine::Clock::useSystemTime();
  EXPECT_EQ(request.field("sid"), now);
  EXPECT_TRUE(signedWith(request, "GainNewHost", now));
}

TEST_F(Forms, TheOutsideLoginCheckCarriesNeitherSessionNorSignature) {
  agent->setUidAndSkey(7, "key");
  // The outside session id travels only inside param, so the URL has no sid field of its own even
  // though a uid and key are set.
  agent->doLoginCheck("outside-sid");
  auto request = parsed(nextUrl(1076));
  EXPECT_FALSE(request.hasField("sid"));
  EXPECT_FALSE(request.hasField("sign"));
  EXPECT_EQ(request.param["sid"].asString(), "outside-sid");
}

TEST_F(Forms, PayOrdersCarryTheirUrlFieldsEscapedAndStaySigned) {
  // The plus sign in the key is deliberate. It is signed raw but must be sent as %2B, because a
  // bare '+' would be decoded as a space and the sid would no longer match.
  agent->setUidAndSkey(7, "k+y");
  model->outsideAccessToken = R"({"u":"a b&c+d=="})";
  agent->doPayNewRequest("sft+one", "g7", 7, {});
  std::string url = nextUrl(1058);
  // The expected text stops after the invoice's prefix, since the part that follows is not fixed
  // by this test.
  EXPECT_NE(url.find("&ver=2.5.0&ptag=sft%2Bone&sid=k%2By&payerId=7&invoice=TestInvoice_"), std::string::npos);
  // The server's own decoder, which reads '+' as a space, gets every field back as it was.
  auto request = parsed(url);
  EXPECT_EQ(request.field("ptag"), "sft+one");
  EXPECT_EQ(request.field("accessToken"), R"({"u":"a b&c+d=="})");
  EXPECT_TRUE(signedWith(request, "PayProxy", "k+y"));
  EXPECT_EQ(request.param["goodsId"].asString(), "g7");
}

TEST_F(Forms, ActivityPagesAreSignedUrlsForTheWebViewAndNeverSent) {
  model->versionName = "1.3.0";
  agent->setUidAndSkey(7, "key");
  java->script(kMisc, "getChannelId", std::string("3+1"));
  // Of these three calls two open a sized web view and one goes to openURL, which is why the
  // counts below are 2 and 1.
  agent->doActivityShown(12);
  agent->doActShown();
  agent->doShowOutActivity(12);
  auto views = java->callsOf("showWebUrlBySize");
  ASSERT_EQ(views.size(), 2u);
  auto page = parsed(std::get<std::string>(views[0].args[0]));
  EXPECT_EQ(page.field("style"), "1");
  // The channel id appears twice, as a URL field and inside param. Both copies must come back with
  // their plus sign intact.
  EXPECT_EQ(page.field("channel_id"), "3+1");
  EXPECT_EQ(page.param["channel_id"].asString(), "3+1");
  EXPECT_EQ(page.param["act_id"].asInt(), 12);
  EXPECT_TRUE(signedWith(page, "ActPage", "key"));
  // Reading an argument with std::get throws if it was passed as another type, so these lines
  // check that the sizes are floats as well as their values.
  EXPECT_EQ(std::get<float>(views[0].args[1]), 436.0f);
  EXPECT_EQ(std::get<float>(views[1].args[2]), 93.0f);
  EXPECT_EQ(parsed(std::get<std::string>(views[1].args[0])).field("ac_cmd"), "doaclist");
  ASSERT_EQ(java->callsOf("openURL").size(), 1u);
  EXPECT_EQ(agent->packetOf(1115)->status, CCHttpPacket::kWaiting);
  EXPECT_TRUE(server.requests().empty());
}

TEST(TestPayment, PairsStandInByteOrderWithTheTradeNameEscaped) {
  // From appId on the pairs follow byte order, where capitals precede small letters: payType comes
  // before payerId because 'T' is 0x54 and 'e' is 0x65. The pairs action and callbackinfo lead,
  // outside that order. The last argument gives both the invoice's ending and the tradeId, and the
  // amount 6.0 is written with two decimals in both fee fields.
  std::string query = request_url::testPayment(6.0f, "金币 x&y+1", 7, "g+1", 1700000005);
  EXPECT_EQ(query,
            "action=Testpay&callbackinfo=1_1&appId=200950&goodsId=g%2B1&invoice=TestInvoice_1700000005"
            "&notifyDatetime=2014-01-17&paidFee=6.00&payType=1&payerId=7&reqFee=6.00&tradeId=1700000005"
            "&tradeName=%E9%87%91%E5%B8%81%20x%26y%2B1&tradeStatus=TRADE_SUCCESS");
  auto request = practice::parseApiRequest("GET", query, "");
  EXPECT_EQ(request.field("tradeName"), "金币 x&y+1");
  EXPECT_EQ(request.field("goodsId"), "g+1");
}

TEST_F(Forms, NoLogLineCarriesTheSessionKeyOrASignature) {
  test::TempFolder folder;
  folder.write("game_config.xml", R"(<r><i k="log_debug" v="true"/></r>)");
  ASSERT_TRUE(singleton<string_res>::instance().add_file("game_config.xml"));
  RQ_ChannelManager::getInstance()->init();
  std::vector<std::string> lines;
  // The sink keeps a reference to the local lines, so it has to be replaced before this test
  // returns.
  engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
  agent->setUidAndSkey(7, "session-secret");
  agent->doUpdateAccountPwd("old-secret", "new-secret");
  std::string url = nextUrl(1088);
  engine::setLogSink({});
  // Without this check the loops below would pass on an empty log and prove nothing.
  EXPECT_FALSE(lines.empty());
  // The signature is not known in advance, so it is read back from the URL that was just built.
  std::string sign = parsed(url).field("sign");
  for (const auto& line : lines) {
    for (const std::string& secret :
         {std::string("session-secret"), std::string("new-secret"), sign, deployment().signKey}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
