/*
 * Checks sign-in and the first calls of a client over HTTP, against the server that the fixture
 * holds. A guest's registration reply goes through senderOf, which yields the user id and session
 * that later calls are signed with. An account has one live session, so the order of logins
 * matters: a further login makes a Sender built earlier useless. API refusals are read from ret in
 * the JSON, because their HTTP status stays 200. ASSERT guards ret before the data is read, so
 * that a refusal stops the test and prints the reply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/games/Venues.h"
#include "tests/practice/support/PracticeFixture.h"

namespace practice::test {
namespace {

using PracticeLogin = PracticeFixture;

const Params kStandardThree = {{"channel_id", "3"}, {"subchannel_id", "0"}, {"ts", "1700000000000"}};

TEST_F(PracticeLogin, AGuestRegistersAndLogsInAgainWithTheSavedPassword) {
  Json::Value registered = registerGuest();
  ASSERT_EQ(registered["ret"].asInt(), 0) << registered;
  // A reference into registered, which must stay alive and unchanged to the end of the test.
  const Json::Value& guest = registered["data"];
  EXPECT_GT(guest["user"].asString().size(), 3u);
  EXPECT_GT(guest["password"].asString().size(), 3u);
  EXPECT_EQ(guest["money"].asInt64(), rules::kStartingGold);
  EXPECT_EQ(guest["auto_register"].asInt(), 1);
  EXPECT_EQ(guest["skey"].asString().size(), 32u);
  EXPECT_EQ(guest["broke_num"].asInt(), rules::kReliefsPerDay);
  EXPECT_TRUE(guest["pay_points"].isArray());

  Json::Value again = login(guest["user"].asString(), guest["password"].asString());
  ASSERT_EQ(again["ret"].asInt(), 0) << again;
  EXPECT_EQ(again["data"]["uid"], guest["uid"]);
  EXPECT_FALSE(again["data"].isMember("password")) << "a password is sent only to the client that registers";
  EXPECT_EQ(again["data"]["auto_register"].asInt(), 0);
  EXPECT_NE(again["data"]["skey"], guest["skey"]);

  // The same call is made with the old and then with the new session. Only the first may fail,
  // which shows that the refusal comes from the takeover and not from the call itself.
  EXPECT_EQ(call("RankList", Form::Session, kStandardThree, senderOf(registered))["ret"].asInt(),
            static_cast<int>(Ret::SessionExpired))
      << "the second login takes the session over";
  EXPECT_EQ(call("RankList", Form::Session, kStandardThree, senderOf(again))["ret"].asInt(), 0);
}

TEST_F(PracticeLogin, RefusalsStillAnswerWithStatus200) {
  // Copied by value, since the reply itself is a temporary that is gone after this statement.
  Json::Value guest = registerGuest()["data"];
  Json::Value wrong = login(guest["user"].asString(), "not-the-password");
  EXPECT_EQ(wrong["ret"].asInt(), static_cast<int>(Ret::WrongPassword));
  EXPECT_FALSE(wrong["desc"].asString().empty());
  // An unknown user gets the same code as a wrong password, so the answer does not tell whether
  // the name exists.
  EXPECT_EQ(login("nobody-here", "x")["ret"].asInt(), static_cast<int>(Ret::WrongPassword));

  HttpResult unknown = http("GET", "/api.php?action=NoSuchThing&ver=2.5.0&sid=0&sign=0&param=null");
  EXPECT_EQ(unknown.status, 200);
  EXPECT_EQ(parseJson(unknown.body)["ret"].asInt(), static_cast<int>(Ret::Refused));
  // The param decodes to "{not", which is not JSON. It is answered like an unknown action, with
  // Refused inside a status 200.
  HttpResult broken = http("GET", "/api.php?action=RankList&ver=2.5.0&sid=0&sign=0&param=%7Bnot");
  EXPECT_EQ(broken.status, 200);
  EXPECT_EQ(parseJson(broken.body)["ret"].asInt(), static_cast<int>(Ret::Refused));
}

TEST_F(PracticeLogin, TheHostListNamesEveryEndpointWithItsPort) {
  Sender beforeLogin;
  // Before login there is no session key; a time in milliseconds takes its place, and uid keeps
  // its default.
  beforeLogin.session = "1700000000123";
  Json::Value hosts = call("GainNewHost", Form::HostList, kStandardThree, beforeLogin);
  ASSERT_EQ(hosts["ret"].asInt(), 0) << hosts;
  const Endpoints& endpoints = server->endpoints();
  EXPECT_EQ(hosts["data"]["host_ip"]["hosts"][0].asString(), "127.0.0.1:" + std::to_string(endpoints.httpPort));
  // The list is checked both ways: the loop compares the port of each listed room, and the set
  // then shows that no venue is absent.
  std::set<int> listed;
  for (const auto& room : hosts["data"]["room_conn"]["conn"]) {
    listed.insert(room["id"].asInt());
    EXPECT_EQ(room["port"].asInt(), endpoints.socketPort(room["id"].asInt()));
    EXPECT_EQ(room["ips"][0].asString(), "127.0.0.1");
  }
  for (const Venue& venue : kVenues) EXPECT_TRUE(listed.count(venue.id)) << venue.id;
  EXPECT_TRUE(listed.count(rules::kFriendVenue));
  EXPECT_EQ(hosts["data"]["laba_conn"]["port"].asInt(), endpoints.socketPort(rules::kLoudspeakerEndpoint));
  EXPECT_EQ(hosts["data"]["lottery_conn"]["port"].asInt(), endpoints.socketPort(rules::kLotteryEndpoint));
  EXPECT_EQ(hosts["data"]["laba_conn"]["ips"][0].asString(), "127.0.0.1");
}

TEST_F(PracticeLogin, TheStartUpDataAnswersWithRetZero) {
  Sender player = senderOf(registerGuest());
  Json::Value config = call("NnConfig", Form::Session, kStandardThree, player);
  ASSERT_EQ(config["ret"].asInt(), 0) << config;
  for (const char* member : {"accountSwitch", "max_vip", "brokeMoney", "keepAlives"}) {
    EXPECT_TRUE(config["data"].isMember(member)) << member;
  }
  EXPECT_EQ(config["data"]["bigHorn"]["open"].asInt(), 1);

  Params venueParams = kStandardThree;
  venueParams["channel_name"] = "desktop";
  venueParams["channel_ver"] = "2.5.0";
  Json::Value venues = call("VenueList", Form::Session, venueParams, player);
  ASSERT_EQ(venues["ret"].asInt(), 0) << venues;
  const Json::Value& data = venues["data"];
  // Collects the ids in reply order. Comparing vectors makes the order of the venues part of the
  // test, not just their presence.
  auto ids = [](const Json::Value& list) {
    std::vector<int> found;
    for (const auto& venue : list) found.push_back(venue["id"].asInt());
    return found;
  };
  EXPECT_EQ(ids(data["venue_zjh"]), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(ids(data["venue_nn"]), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ids(data["venue_fknn"]), (std::vector<int>{18, 20, 22, 24}));
  EXPECT_EQ(data["venue_pk"]["id"].asInt(), rules::kFriendVenue);
  // An absent member reads as null and its id as 0, so this also fails when the object itself is
  // not there.
  for (const char* single : {"venue_brnn", "venue_lhd", "venue_pk"}) EXPECT_NE(data[single]["id"].asInt(), 0);
  EXPECT_EQ(data["venue_zjh"][0]["port"].asInt(), server->endpoints().socketPort(5));
  EXPECT_TRUE(data["venue_zjh"][0]["info"].isString());

  Json::Value goods = call("GoodsList", Form::Session, kStandardThree, player);
  ASSERT_EQ(goods["ret"].asInt(), 0) << goods;
  for (const char* list : {"g7_list", "g22_list", "g23_list"}) {
    EXPECT_TRUE(goods["data"][list].isObject()) << list;
    EXPECT_GT(goods["data"][list]["id"].asInt(), 0) << list;
  }
  Params rankParams = kStandardThree;
  rankParams["rankType"] = int64_t{1};
  Json::Value ranks = call("RankList", Form::Session, rankParams, player);
  ASSERT_EQ(ranks["ret"].asInt(), 0) << ranks;
  const Json::Value& board = ranks["data"]["caifu_list"];
  ASSERT_EQ(board.size(), 10u);
  EXPECT_EQ(board[0]["no"].asInt(), 1);
  // The guest has only just registered, yet must be among the ten rows. His place is left open.
  EXPECT_TRUE(std::any_of(board.begin(), board.end(),
                          [&](const Json::Value& row) { return row["uid"].asInt() == player.uid; }));
}

TEST_F(PracticeLogin, AnUploadedAvatarIsServedAndNamedInTheNextLogin) {
  Json::Value guest = registerGuest();
  Sender player = senderOf(guest);
  // The eight bytes of the PNG signature and 100 bytes of filler: enough to be accepted, though it
  // is no complete image.
  std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, '\x01');
  std::string target = apiTarget("ModifyImage", Form::Session, kStandardThree, player, deployment);
  // The upload also names the user and his key in the URL; extra fields do not disturb the check.
  target.insert(target.find("&sign="), "&uid=" + std::to_string(player.uid) + "&skey=" + player.session);
  HttpResult upload = http("POST", target, picture);
  ASSERT_EQ(upload.status, 200);
  ASSERT_EQ(parseJson(upload.body)["ret"].asInt(), 0) << upload.body;

  std::string name = std::to_string(player.uid) + ".png";
  HttpResult served = http("GET", "/avatar/" + name);
  EXPECT_EQ(served.status, 200);
  EXPECT_EQ(served.body, picture);
  // This login does two things: its reply names the stored file, and it ends the session that
  // target was signed with.
  Json::Value again = login(guest["data"]["user"].asString(), guest["data"]["password"].asString());
  EXPECT_EQ(again["data"]["avatar"].asString(), name);

  // The body is no PNG either, but the answer is SessionExpired and not Refused, so the session
  // has to be checked before the picture.
  EXPECT_EQ(parseJson(http("POST", target, "GIF89a not a picture").body)["ret"].asInt(),
            static_cast<int>(Ret::SessionExpired))
      << "the second login ended the first session";
  Sender renewed = senderOf(again);
  std::string renewedTarget = apiTarget("ModifyImage", Form::Session, kStandardThree, renewed, deployment);
  // With a live session the same body gets as far as the picture check and is refused there.
  EXPECT_EQ(parseJson(http("POST", renewedTarget, "GIF89a not a picture").body)["ret"].asInt(),
            static_cast<int>(Ret::Refused));
  // Names that point outside the served folders or start with a dot. "..%2F" becomes "../" once
  // decoded, and "%2Fetc%2Fpasswd" an absolute path, so a check made only before decoding would
  // miss them.
  for (const char* outside :
       {"/avatar/..%2Faccounts.sqlite", "/avatar/../accounts.sqlite", "/avatar/.hidden", "/webImg/%2Fetc%2Fpasswd"}) {
    EXPECT_EQ(http("GET", outside).status, 404) << outside;
  }
  EXPECT_EQ(http("GET", "/help/help.php?ver=2.5.0&channelId=3&style=0").status, 200);
}

}  // namespace
}  // namespace practice::test
