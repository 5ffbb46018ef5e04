/*
 * Tests how requests are signed and checked. The text and digest functions are compared with fixed
 * values; then authenticate is called directly, without a running server. For that, apiTarget
 * builds a signed URL, check parses its query and authenticates it, and ret reduces the result to
 * one code. The result is a variant: an int is the accepted user id, a Json::Value the refusal.
 * Time is the fixture's own now, which a test moves by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "practice/api/Dispatcher.h"
#include "practice/api/Reply.h"
#include "practice/api/Signature.h"
#include "practice/base/Digest.h"
#include "tests/practice/support/Loopback.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice {
namespace {

// Computed apart from this code, from the texts that the client signs.
TEST(PracticeSignature, MatchesValuesComputedElsewhere) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  Json::Value param(Json::objectValue);
  param["ts"] = "1700000000000";
  param["sex"] = 1;
  param["name"] = "小明🎲";
  param["subchannel_id"] = "0";
  param["ps"] = "你好";
  param["channel_id"] = "3";
  std::string sorted = sortedParameterText(param);
  // Pairs of name and value in order of name, with nothing between one pair and the next. The
  // integer 1 and the string "0" are written alike, without quotes.
  EXPECT_EQ(sorted, "channel_id=3name=小明🎲ps=你好sex=1subchannel_id=0ts=1700000000000");
  EXPECT_EQ(sessionSignature("ModifyInfo", "abc123", "2.5.0", sorted, "00112233445566778899aabbccddeeff"),
            "e3a7d3de2df3912844480ac66e14f1c2");
  EXPECT_EQ(legacySignature("RankList", "abc123", "ffeeddccbbaa99887766554433221100"),
            "aa62d9f1f3f5695b502006f5efc84f83");
}

TEST(PracticeSignature, SortedTextTakesIntegersInFullAndOtherTypesAsNothing) {
  Json::Value param(Json::objectValue);
  param["money"] = Json::Int64(12'345'678'901'234);
  param["payType"] = "1";
  param["payerId"] = 7;
  param["flag"] = true;
  param["rate"] = 2.0;
  // Names sort by byte, so payType comes before payerId because 'T' is less than 'e'. A boolean
  // and a double keep the name but get no value, and the 14-digit money shows that nothing is cut
  // to 32 bits.
  EXPECT_EQ(sortedParameterText(param), "flag=money=12345678901234payType=1payerId=7rate=");
  EXPECT_EQ(sortedParameterText(Json::Value()), "");
}

/// The checks on their own, with an account that has logged in.
class PracticeAuthentication : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration below, so folder must stay before
  // accounts, and accounts before the members that use it. The comma expression creates the folder
  // before the database in it is opened. The random name keeps parallel runs apart.
  PracticeAuthentication()
      : folder(std::filesystem::temp_directory_path() / ("practice-sign-" + std::to_string(std::random_device()()))),
        accounts((std::filesystem::create_directories(folder), folder / "accounts.sqlite")),
        wallet(accounts),
        random(1),
        ledger(accounts),
        services{deployment, accounts, sessions, wallet, endpoints, folder, random, ledger, phoneCodes, cards, {}, {}} {
    deployment.signKey = "00112233445566778899aabbccddeeff";
    deployment.legacyKey = "ffeeddccbbaa99887766554433221100";
    uid = accounts.create(Account{}, "secret").uid;
    sender.session = sessions.open(uid, now);
    sender.uid = uid;
  }
  ~PracticeAuthentication() override { std::filesystem::remove_all(folder); }

  std::variant<int, Json::Value> check(const std::string& target, Scheme scheme) {
    // A view into target, so target must outlive its use. Without a '?' find gives npos, npos + 1
    // wraps to 0 and the whole text is taken as the query.
    std::string_view query = target;
    query.remove_prefix(query.find('?') + 1);
    ApiRequest request = parseApiRequest("GET", query, "");
    return authenticate(request, request.field("action"), scheme, services, now);
  }

  // 0 stands for accepted, whatever the user id; otherwise the refusal's own ret.
  static int ret(const std::variant<int, Json::Value>& result) {
    return std::holds_alternative<int>(result) ? 0 : std::get<Json::Value>(result)["ret"].asInt();
  }

  std::filesystem::path folder;
  Deployment deployment;
  AccountStore accounts;
  Sessions sessions{std::chrono::hours(1)};
  Wallet wallet;
  Endpoints endpoints;
  std::mt19937_64 random;
  Ledger ledger;
  PhoneCodes phoneCodes;
  CardCodes cards;
  Services services;
  Time now{1'700'000'000'000};
  int uid = 0;
  test::Sender sender;
};

// Holds text that a URL must escape (space, +, &, = and multi-byte characters) and an integer over
// 32 bits, so the signature matches only if the values come through decoding unchanged.
const test::Params kChinese = {{"channel_id", "3"},
                               {"name", "小明🎲 a+b&c=d"},
                               {"sex", int64_t{1}},
                               {"money", int64_t{9'000'000'000}},
                               {"ts", "1700000000000"}};

TEST_F(PracticeAuthentication, EveryFormTheClientSendsIsAccepted) {
  test::Sender legacy = sender;
  legacy.version = "1.3.0";
  test::Sender beforeLogin;
  test::Sender hostList;
  hostList.session = "1700000000123";
  struct Row {
    const char* what;
    test::Form form;
    Scheme scheme;
    test::Sender from;
    int uid;
  };
  const Row rows[] = {
      {"scheme A", test::Form::Session, Scheme::A, sender, uid},
      {"scheme B", test::Form::Session, Scheme::B, sender, uid},
      {"scheme C", test::Form::Session, Scheme::C, sender, uid},
      {"scheme A of 1.3.0: user id and legacy key", test::Form::LegacyUid, Scheme::A, legacy, uid},
      {"scheme B of 1.3.0: unsigned", test::Form::LegacyUnsigned, Scheme::B, legacy, uid},
      {"scheme C of 1.3.0: still signed", test::Form::Session, Scheme::C, legacy, uid},
      {"login", test::Form::Login, Scheme::Login, beforeLogin, 0},
      {"host list, signed with its time", test::Form::HostList, Scheme::HostList, hostList, 0},
  };
  // Each form is tried with parameters and with none. The login and host list rows expect 0, since
  // no user is known yet.
  for (const auto& row : rows) {
    for (const auto& params : {kChinese, test::Params{}}) {
      auto result = check(test::apiTarget("RankList", row.form, params, row.from, deployment), row.scheme);
      ASSERT_TRUE(std::holds_alternative<int>(result)) << row.what << ": " << std::get<Json::Value>(result);
      EXPECT_EQ(std::get<int>(result), row.uid) << row.what;
    }
  }
}

TEST_F(PracticeAuthentication, AWrongSignatureOrSessionIsRefused) {
  std::string good = test::apiTarget("RankList", test::Form::Session, kChinese, sender, deployment);
  ASSERT_EQ(ret(check(good, Scheme::A)), 0);

  std::string forged = good;
  // Changes the first character of the signature, six places after "&sign=" begins. An a becomes b
  // and anything else becomes a, so it is sure to differ.
  forged.replace(forged.find("&sign=") + 6, 1, forged[forged.find("&sign=") + 6] == 'a' ? "b" : "a");
  EXPECT_EQ(ret(check(forged, Scheme::A)), static_cast<int>(Ret::Refused));

  test::Params richer = kChinese;
  richer["money"] = int64_t{9'000'000'001};
  std::string otherParam = test::apiTarget("RankList", test::Form::Session, richer, sender, deployment);
  // Keeps the first URL's signature but takes the param of the second, where money is one higher.
  // This relies on param being the last field.
  std::string swapped = good.substr(0, good.find("&param=")) + otherParam.substr(otherParam.find("&param="));
  EXPECT_EQ(ret(check(swapped, Scheme::A)), static_cast<int>(Ret::Refused)) << "parameters are signed";

  std::string otherAction = good;
  otherAction.replace(otherAction.find("RankList"), 8, "GoodsList");
  EXPECT_EQ(ret(check(otherAction, Scheme::A)), static_cast<int>(Ret::Refused)) << "the action is signed";

  // This URL is signed correctly, but with a key that no session has, so it fails as
  // SessionExpired and not as Refused.
  test::Sender stranger = sender;
  stranger.session = "00000000000000000000000000000000";
  EXPECT_EQ(ret(check(test::apiTarget("RankList", test::Form::Session, kChinese, stranger, deployment), Scheme::A)),
            static_cast<int>(Ret::SessionExpired));

  test::Sender legacy = sender;
  legacy.version = "1.3.0";
  legacy.session = "not-his-key";
  // The same wrong key is answered with Refused in the signed form and with SessionExpired in the
  // unsigned one below.
  EXPECT_EQ(ret(check(test::apiTarget("RankList", test::Form::LegacyUid, {}, legacy, deployment), Scheme::A)),
            static_cast<int>(Ret::Refused));
  EXPECT_EQ(ret(check(test::apiTarget("RankList", test::Form::LegacyUnsigned, {}, legacy, deployment), Scheme::B)),
            static_cast<int>(Ret::SessionExpired));
  EXPECT_EQ(ret(check(test::apiTarget("RankList", test::Form::LegacyUnsigned, {}, sender, deployment), Scheme::B)),
            static_cast<int>(Ret::Refused))
      << "only the older version may leave scheme B unsigned";
}

TEST_F(PracticeAuthentication, ASessionDiesWhenIdleAndWhenTheAccountLogsInAgain) {
  std::string target = test::apiTarget("RankList", test::Form::Session, {}, sender, deployment);
  now += std::chrono::minutes(59);
  EXPECT_EQ(ret(check(target, Scheme::A)), 0);
  now += std::chrono::minutes(59);
  // 118 minutes after the start, so this passes only because the check at 59 minutes renewed the
  // hour.
  EXPECT_EQ(ret(check(target, Scheme::A)), 0) << "each use keeps it alive";
  std::string newKey = sessions.open(uid, now);
  EXPECT_EQ(ret(check(target, Scheme::A)), static_cast<int>(Ret::SessionExpired));
  test::Sender renewed = sender;
  renewed.session = newKey;
  std::string fresh = test::apiTarget("RankList", test::Form::Session, {}, renewed, deployment);
  // 61 minutes after the new key was opened, and it was not used in between, so the limit of one
  // hour is passed.
  now += std::chrono::minutes(61);
  EXPECT_EQ(ret(check(fresh, Scheme::A)), static_cast<int>(Ret::SessionExpired));
}

}  // namespace
}  // namespace practice
