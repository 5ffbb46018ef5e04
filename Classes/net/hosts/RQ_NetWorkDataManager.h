#pragma once

#include <json/value.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "net/hosts/ConnTCPModel.h"

/// The server addresses: the API hosts of the HTTP agent and, per socket endpoint, the hosts and port. A new list
/// is asked of the bootstrap hosts every 30 s and kept in a cache file whose digest is checked when it is read.
/// It stands in no scene; its timers run detached. Main thread only.
class RQ_NetWorkDataManager : public engine::Node {
 public:
  static constexpr int kLoudspeakerId = 1000;
  static constexpr int kLotteryId = 1001;

  static RQ_NetWorkDataManager* getInstance();

  /// Asks for a new host list, unless one is on its way.
  void doGainNewHostRequest(float dt = 0);
  void startGainNewHostByTime(float dt);
  void listenHostServerCallback(float dt);
  /// Host data from a reply (under its "data") or from the cache (the value itself).
  void parsePacketData(const Json::Value& value, bool fromCache);
  void updateHostToCache(const Json::Value& reply);
  /// 1 when the cache file was sound and loaded, else 0.
  int readHostFromCache();
  bool hasCanUseHttpHostQueue() const { return loaded; }

  /// API hosts. 0 applies the front host; 1 drops it as failed and applies the next; 2 switches to the newest
  /// list, or asks for one (3). 1 when a host is in use afterwards, else 0.
  int checkLatestHost(int mode);
  /// Socket hosts. 0 the front host; 1 drops it as failed; 2 starts again from the newest list. "-1" when none is
  /// left, "" for an unknown id or mode.
  std::string chooseBestTcpIpConn(int id, int mode);
  /// The port of an endpoint, -1 for an unknown id.
  int chooseBestTcpPortConn(int id);
  void addRoomInfo(int id, int port, std::string host);
  void setNetworkSelector(engine::Callback<void(int)> slot) { selector = std::move(slot); }
  void stopRepeatHostRequest();

  std::string portOverride;  // JSON object text: room id -> port
  std::deque<std::string> currentHosts;
  std::deque<std::string> failedHosts;
  std::deque<std::string> pendingHosts;
  std::deque<std::string> bootstrapHosts;
  std::map<int, std::unique_ptr<ConnTCPModel>> endpoints;
  bool loaded = false;
  engine::Callback<void(int)> selector;  // stored only
  bool idle = true;

 protected:
  RQ_NetWorkDataManager() = default;
  ~RQ_NetWorkDataManager() override = default;
  bool init();

 private:
  void applyHost();
  void loadEndpoint(int id, const Json::Value& entry);
  ConnTCPModel* endpoint(int id);
};
