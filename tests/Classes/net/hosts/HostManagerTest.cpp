/*
 * Feeds host lists to the host manager and follows how it moves from one host to the next, for the
 * HTTP API and for the room sockets, then checks its cache file and its timed refresh. The manager
 * is a singleton, so the fixture resets it before each test and stops its repeating request
 * afterwards. Time passes only as the tests step the scheduler.
 */
#include <gtest/gtest.h>

#include "core/model/DebugNames.h"
#include "engine/base/Json.h"
#include "engine/director/Director.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "tests/Classes/core/TempFolder.h"
#include "tests/Classes/net/ApiFixture.h"
#include "tests/support/Hosts.h"

namespace {

// Wraps the data as a successful API reply; text that does not parse becomes a JSON null.
Json::Value reply(const char* data) {
  Json::Value value(Json::objectValue);
  value["ret"] = 0;
  value["data"] = engine::parseJson(data).value_or(Json::Value());
  return value;
}

class Hosts : public test::ApiFixture {
 protected:
  Hosts() {
    harness::forgetHosts();
    hosts = RQ_NetWorkDataManager::getInstance();
    // Keeps every host-list request from leaving the machine; the tests that send one say where to.
    hosts->bootstrapHosts = {"127.0.0.1:9"};
  }
  ~Hosts() override { hosts->stopRepeatHostRequest(); }

  // Advances the scheduler by hand, so a wait of half a minute costs no real time.
  static void step(float seconds) { engine::Director::getInstance()->getScheduler().update(seconds); }

  RQ_NetWorkDataManager* hosts = nullptr;
};

// The argument selects the move: 0 takes the first host, 1 gives up the current one, 2 goes over
// to the waiting list. A result of 1 means a host is now in use, 0 that none is left in the list.
TEST_F(Hosts, ApiHostsFailOverAndANewListWaitsUntilTheOldOneIsSpent) {
  hosts->parsePacketData(reply(R"({"host_ip":{"hosts":["a:1","b:1"]}})"), false);
  EXPECT_TRUE(hosts->hasCanUseHttpHostQueue());
  EXPECT_EQ(hosts->checkLatestHost(0), 1);
  EXPECT_EQ(agent->getUrl(), "http://a:1/api.php?");
  EXPECT_EQ(agent->imageUrl, "http://a:1/avatar/");
  EXPECT_EQ(agent->webImageUrl, "http://a:1/webImg/");
  EXPECT_EQ(model->webHost, "a:1");

  // The new list must not displace a:1 and b:1 while they are in use; c:1 comes into play only
  // with the call that passes 2.
  hosts->parsePacketData(reply(R"({"host_ip":{"hosts":["c:1"]}})"), false);
  EXPECT_EQ(hosts->currentHosts, (std::deque<std::string>{"a:1", "b:1"}));
  EXPECT_EQ(hosts->checkLatestHost(1), 1);
  EXPECT_EQ(agent->getUrl(), "http://b:1/api.php?");
  EXPECT_EQ(hosts->checkLatestHost(1), 0);
  EXPECT_EQ(hosts->failedHosts, (std::deque<std::string>{"a:1", "b:1"}));
  EXPECT_EQ(hosts->checkLatestHost(2), 1);
  EXPECT_EQ(agent->getUrl(), "http://c:1/api.php?");
  EXPECT_TRUE(hosts->failedHosts.empty());
  // Taking the waiting list over does not empty it, so the same hosts can be started again later.
  EXPECT_EQ(hosts->pendingHosts, (std::deque<std::string>{"c:1"}));

  hosts->pendingHosts.clear();
  hosts->currentHosts.clear();
  EXPECT_EQ(hosts->checkLatestHost(1), 0);
  EXPECT_EQ(hosts->checkLatestHost(2), 3);  // nothing left: a new list is asked for
}

// Here "-1" says that the hosts of a known room are spent, and it is repeated on further calls. An
// empty text says that the room id or the mode is unknown. Id 1000 reaches the laba_conn entry.
TEST_F(Hosts, SocketHostsFailOverAndStartAgainFromTheNewestList) {
  hosts->parsePacketData(reply(R"({"room_conn":{"conn":[{"id":5,"port":7001,"ips":["a","b"]}]},
                                   "laba_conn":{"port":7100,"ips":["l"]}})"),
                         false);
  hosts->parsePacketData(reply(R"({"room_conn":{"conn":[{"id":5,"port":7002,"ips":["c"]}]}})"), false);
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 0), "a");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 1), "b");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 1), "-1");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 1), "-1");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 2), "c");
  EXPECT_EQ(hosts->chooseBestTcpPortConn(5), 7002);
  EXPECT_EQ(hosts->chooseBestTcpIpConn(1000, 0), "l");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(6, 0), "");
  EXPECT_EQ(hosts->chooseBestTcpIpConn(5, 9), "");
  EXPECT_EQ(hosts->chooseBestTcpPortConn(6), -1);

  // The override replaces the port of room 5 but not that of 1000, although it names both.
  hosts->portOverride = R"({"5":7777,"1000":1})";
  EXPECT_EQ(hosts->chooseBestTcpPortConn(5), 7777);
  EXPECT_EQ(hosts->chooseBestTcpPortConn(1000), 7100);
  hosts->portOverride.clear();
  // Adding a room under an id already present changes nothing: 5 keeps port 7002, while the new id
  // 8 is taken in.
  hosts->addRoomInfo(5, 1, "x");
  hosts->addRoomInfo(8, 8008, "h");
  EXPECT_EQ(hosts->chooseBestTcpPortConn(5), 7002);
  EXPECT_EQ(hosts->chooseBestTcpIpConn(8, 0), "h");
}

TEST_F(Hosts, ASoundCacheLoadsAndADamagedOneIsIgnored) {
  test::TempFolder folder;
  const std::string file = core::get_zjh_host_file();
  hosts->updateHostToCache(reply(R"({"host_ip":{"hosts":["cached:1"]}})"));
  std::string sound = folder.read(file);
  EXPECT_EQ(hosts->readHostFromCache(), 1);
  EXPECT_EQ(hosts->currentHosts, (std::deque<std::string>{"cached:1"}));

  auto envelope = engine::parseJson(sound).value();
  Json::Value wrongFlag = envelope;
  wrongFlag["flag"] = "00000000000000000000000000000000";
  Json::Value notJsonInside = envelope;
  notJsonInside["cnt"] = "bm90IGpzb24=";  // "not json"
  notJsonInside["flag"] = "b2b4d5ec6d0ab51a6bbc3cd3dd785ad1";
  // Two envelopes that are valid JSON with altered contents, one cut off in the middle, and an
  // empty file.
  for (const std::string& damaged :
       {engine::styledJson(wrongFlag), engine::styledJson(notJsonInside), std::string("{\"cnt\":"), std::string()}) {
    // Emptied before each read, or the list loaded earlier would hide a failure to reject the
    // file.
    hosts->currentHosts.clear();
    hosts->loaded = false;
    folder.write(file, damaged);
    EXPECT_EQ(hosts->readHostFromCache(), 0) << damaged;
    EXPECT_FALSE(hosts->hasCanUseHttpHostQueue());
    EXPECT_TRUE(hosts->currentHosts.empty());
  }
}

TEST_F(Hosts, TheRefreshFiresOffSceneAndTriesTheBootstrapHostsInTurn) {
  test::TempFolder folder;
  server.answer("/api.php", 200, R"({"ret":0,"desc":"","data":{"host_ip":{"hosts":["fresh:1"]}}})");
  std::string live = server.url("").substr(7);  // "127.0.0.1:port"
  hosts->bootstrapHosts = {"127.0.0.1:9", live};

  // After 29 s nothing has been sent; at 30.5 s the request is under way, so the period ends
  // between the two.
  step(29.0f);
  EXPECT_TRUE(hosts->idle);
  step(1.5f);
  EXPECT_FALSE(hosts->idle);
  hosts->doGainNewHostRequest();  // one is on its way: nothing more is sent
  // Replies need the main queue drained and the manager needs scheduler time, so each poll
  // provides both.
  EXPECT_TRUE(waitFor([&] {
    step(0.016f);
    return hosts->loaded;
  }));
  EXPECT_EQ(hosts->currentHosts, (std::deque<std::string>{"fresh:1"}));
  // The refused first host was passed over for the second, which was asked once.
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(folder.read(core::get_zjh_host_file()).empty());
}

}  // namespace
