/*
 * Feeds server replies to the model and checks the values it takes from them, the cache files it
 * writes and what it reads back. The second argument of the parse calls tells where a reply came
 * from: with false it is written to its file and the cached flag stays down, with true the flag
 * goes up and no file appears. The model and the host manager are shared instances, so members are
 * emptied or reset before a load; otherwise an old value would pass for a loaded one.
 */
#include <gtest/gtest.h>

#include "../TempFolder.h"
#include "core/model/CacheEnvelope.h"
#include "core/model/DebugNames.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/base/Json.h"
#include "net/hosts/RQ_NetWorkDataManager.h"

namespace {

Json::Value parse(const std::string& text) { return engine::parseJson(text).value_or(Json::Value()); }

// A venue list that the server might send, small enough to read.
const char* kVenueReply = R"({"ret":0,"desc":"","data":{
  "venue_zjh":[{"id":11,"label":2,"name":"新手场","base_money":100,"min_money":1000,"max_money":-1,
                "ip":"127.0.0.1","ips":"127.0.0.1","port":9001,"vid":101,"status":1,"suggest_limit":12345678901,
                "info":"100,200,500"}],
  "venue_brnn":{"id":20,"ip":"127.0.0.1","ips":"","port":9002,"status":1},
  "venue_lhd":{"id":21,"ip":"127.0.0.1","ips":"","port":9003,"status":2},
  "venue_nn":[{"id":30,"recharge_open":1,"info":"1,2,3,4,5,6,7"}],
  "venue_fknn":[{"id":31,"info":"x"}],
  "venue_pk":{"id":40,"info_ext":[{"dizhu":100,"edu":[1,2]},{"dizhu":500,"edu":[5]}]}}})";

class ModelCaches : public ::testing::Test {
 protected:
  test::TempFolder folder;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
};

TEST_F(ModelCaches, AFreshVenueListIsCachedAndReadBack) {
  Json::Value reply = parse(kVenueReply);
  model->parseHttpRoomConfig(reply, false);
  // Stops the test if venue 11 is missing, since the next lines dereference its entry.
  ASSERT_TRUE(model->venues.count(11));
  EXPECT_EQ(model->venues[11]->kind, 2);
  EXPECT_EQ(model->venues[11]->suggestLimit, 12'345'678'901);
  // The info text fills five places from the left. Three numbers leave two zeros, the seven of
  // venue 30 are cut to the first five, and the "x" of venue 31 gives five zeros.
  EXPECT_EQ(model->venues[11]->info, (std::array<int, 5>{100, 200, 500, 0, 0}));
  EXPECT_EQ(model->venues[30]->info, (std::array<int, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(model->venues[30]->rechargeOpen, 1);
  EXPECT_EQ(model->venues[30]->kind, 7);
  EXPECT_EQ(model->venues[31]->info, (std::array<int, 5>{}));
  EXPECT_EQ(model->venues[21]->status, 2);
  EXPECT_EQ(model->venues[40]->kind, 4);
  EXPECT_EQ(model->pkStakes, (std::vector<int>{100, 500}));
  // The dizhu of an info_ext entry is both the stake and the key to its edu list, so 100 leads to
  // {1, 2}.
  EXPECT_EQ(model->pkStakeLimits[100], (std::vector<int>{1, 2}));
  EXPECT_FALSE(model->venuesCached);
  ASSERT_FALSE(folder.read(".fknnroom.db").empty());

  // Emptied so that venue 11 can come back from the file alone.
  model->venues.clear();
  model->loadCacheInfo(2);
  EXPECT_TRUE(model->venuesCached);
  EXPECT_EQ(model->venues[11]->name, "新手场");

  // Once a fresh list was applied, the cache is not read again.
  model->venues.clear();
  model->venuesReady = true;
  model->loadCacheInfo(2);
  EXPECT_TRUE(model->venues.empty());
}

TEST_F(ModelCaches, TheModelsHostCacheIsReadBackByTheHostManager) {
  RQ_NetWorkDataManager* hosts = RQ_NetWorkDataManager::getInstance();
  // Without host_ip no host file is written, although the reply does carry a loudspeaker endpoint.
  Json::Value noHosts = parse(R"({"ret":0,"desc":"","data":{"laba_conn":{"port":1,"ips":["x"]}}})");
  model->updateHostCacheInfo(noHosts);
  EXPECT_TRUE(folder.read(core::get_zjh_host_file()).empty());

  Json::Value reply = parse(R"({"ret":0,"desc":"","data":{"host_ip":{"hosts":["a:1"]},
    "laba_conn":{"port":7,"ips":["10.0.0.1"]}}})");
  model->updateHostCacheInfo(reply);
  // Drops what the manager holds, so the host and port checked below must come from the file that
  // the model wrote.
  hosts->currentHosts.clear();
  hosts->failedHosts.clear();
  hosts->endpoints.clear();
  ASSERT_EQ(hosts->readHostFromCache(), 1);
  EXPECT_EQ(hosts->currentHosts, (std::deque<std::string>{"a:1"}));
  EXPECT_EQ(hosts->chooseBestTcpPortConn(RQ_NetWorkDataManager::kLoudspeakerId), 7);
  hosts->currentHosts.clear();
  hosts->endpoints.clear();
}

TEST_F(ModelCaches, DamagedCachesAreIgnored) {
  Json::Value reply = parse(kVenueReply);
  std::string good = core::sealCache(engine::styledJson(reply));
  Json::Value envelope = parse(good);
  std::string flag = envelope["flag"].asString();
  // Picks a character that surely differs from the present one: '0' becomes '1', anything else
  // becomes '0'.
  flag[5] = flag[5] == '0' ? '1' : '0';
  Json::Value wrongDigest = envelope;
  wrongDigest["flag"] = flag;
  Json::Value notJsonInside(Json::objectValue);
  notJsonInside["cnt"] = "bm90IGpzb24=";  // "not json"
  notJsonInside["flag"] = "3dc7fd4a1f7a6a0cee1d0d3ab0bf6dbe";

  // The files fail in different ways: nothing to parse, JSON that breaks off, an altered flag,
  // content that is no JSON, an array where an object belongs, and a sealed file cut in half.
  for (const std::string& file :
       {std::string(), std::string("{\"cnt\":"), engine::styledJson(wrongDigest), engine::styledJson(notJsonInside),
        std::string("[1,2]"), good.substr(0, good.size() / 2)}) {
    folder.write(".fknnroom.db", file);
    model->loadCacheInfo(2);
    EXPECT_FALSE(model->venuesCached) << file;
    EXPECT_TRUE(model->venues.empty());
  }
  // The same sealed text loads when unaltered, which shows that the refusals above came from the
  // damage.
  folder.write(".fknnroom.db", good);
  model->loadCacheInfo(2);
  EXPECT_TRUE(model->venuesCached);
}

TEST_F(ModelCaches, ConfigurationFromTheCacheAppliesItsValues) {
  Json::Value reply = parse(R"({"ret":0,"data":{"keepAlives":[10,0,25,30,40,50],"brokeMoney":2000,
      "bigHorn":{"open":1,"content":"你好","money":5000},"tcp_timeout":7,"unsafe_pkg":["a.b"],"ciji_selected":2}})");
  model->parseHttpZjhConfig(reply, false);
  // The thresholds take the first four keepAlives, and a 0 leaves the present one in place: 10, 0,
  // 25, 30 gives 10, 14, 25, 30.
  EXPECT_EQ(model->heartbeatThresholds, (std::array<int, 4>{10, 14, 25, 30}));
  EXPECT_EQ(model->brokeMoney, 2000);
  // Chat lines go round in the slots below 100, so they do not overwrite the configured line in
  // slot 100.
  EXPECT_EQ(model->labaRing[100].message, "你好");
  EXPECT_EQ(model->tcpTimeout, 7);
  EXPECT_EQ(model->unsafePackages, (std::vector<std::string>{"a.b"}));
  EXPECT_EQ(model->cijiSelected, 2);
  EXPECT_TRUE(model->labaConnStarted);
  EXPECT_FALSE(model->configCached);

  model->init();
  // Finds the file that parseHttpZjhConfig wrote above and applies it again, this time with
  // configCached up.
  model->startLoadCache(0);
  EXPECT_TRUE(model->configCached);
  EXPECT_EQ(model->labaPrice, 5000);
  EXPECT_FALSE(model->venuesCached);  // no file for these
  EXPECT_FALSE(model->goodsCached);
}

TEST_F(ModelCaches, OptionalConfigurationMembersKeepTheirDefaults) {
  Json::Value reply = parse(R"({"ret":0,"data":{"tec":{"money":9}}})");
  model->parseHttpZjhConfig(reply, true);
  EXPECT_EQ(model->brokePayStat, 1);
  EXPECT_EQ(model->allkillBetLimit, 50000);
  EXPECT_EQ(model->tcpTimeout, 5);
  EXPECT_EQ(model->tecMoney, 9);
  EXPECT_EQ(model->tecCheckTel, 0);  // read with its object
  EXPECT_EQ(model->unsafePackages.size(), 2u);
  EXPECT_TRUE(model->configCached);
  EXPECT_TRUE(folder.read(".fknnconfig.db").empty());
}

TEST_F(ModelCaches, TheTimeOutFileKeepsTheHttpTimeOut) {
  model->dealCfgFileContent();
  EXPECT_EQ(model->httpTimeout, 30);
  // Empty, cut-off, wrongly shaped and unrelated content must all leave the 30 in place.
  for (const char* file : {"", "{", "[]", "{\"other\":3}"}) {
    folder.write(".fknncfg.db", file);
    model->dealCfgFileContent();
    EXPECT_EQ(model->httpTimeout, 30) << file;
  }
  model->httpTimeout = 12;
  model->updateCfgCacheFile();
  // Put back to 30 so that the 12 below proves a read; without this line the last check would pass
  // even if the file were ignored.
  model->httpTimeout = 30;
  model->dealCfgFileContent();
  EXPECT_EQ(model->httpTimeout, 12);
}

}  // namespace
