#include "net/hosts/RQ_NetWorkDataManager.h"

#include "core/config/Deployment.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/CacheEnvelope.h"
#include "core/model/DebugNames.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/HttpLinks.h"
#include "net/http/RequestCatalogue.h"

namespace {

constexpr float kRefreshSeconds = 30.0f;

std::deque<std::string> hostsOf(engine::JsonView list) {
  std::deque<std::string> hosts;
  for (unsigned i = 0; i < list.size(); ++i) hosts.push_back(list[static_cast<int>(i)].asString());
  return hosts;
}

}  // namespace

RQ_NetWorkDataManager* RQ_NetWorkDataManager::getInstance() {
  static RQ_NetWorkDataManager* manager = [] {
    auto* made = new RQ_NetWorkDataManager();
    made->init();
    return made;
  }();
  return manager;
}

bool RQ_NetWorkDataManager::init() {
  selector = {};
  currentHosts.clear();
  failedHosts.clear();
  pendingHosts.clear();
  endpoints.clear();
  portOverride.clear();
  loaded = false;
  idle = true;
  if (RQ_ChannelManager::getInstance()->payDebug) {
    bootstrapHosts = {core::deployment::testApiHost()};
  } else {
    auto hosts = core::deployment::bootstrapHosts();
    bootstrapHosts.assign(hosts.begin(), hosts.end());
  }
  // In no scene, so its timers must run detached to fire at all.
  runDetached();
  schedule(&RQ_NetWorkDataManager::startGainNewHostByTime, kRefreshSeconds);
  return true;
}

void RQ_NetWorkDataManager::startGainNewHostByTime(float) {
  Utils::log("ask for a new host list");
  doGainNewHostRequest();
}

void RQ_NetWorkDataManager::doGainNewHostRequest(float) {
  if (!idle || bootstrapHosts.empty()) return;
  idle = false;
  CCHttpAgent::getInstance()->doGainNewHost("http://" + bootstrapHosts.front() + "/api.php?");
  schedule(&RQ_NetWorkDataManager::listenHostServerCallback);
}

void RQ_NetWorkDataManager::listenHostServerCallback(float) {
  CCHttpPacket* packet = CCHttpAgent::getInstance()->packetOf(requests::kGainNewHost.code);
  if (packet->status == CCHttpPacket::kWaiting) return;
  idle = true;
  if (packet->status == CCHttpPacket::kParsed) {
    stopRepeatHostRequest();
    if (packet->resultIsOK()) {
      parsePacketData(packet->respValue, false);
      updateHostToCache(packet->respValue);
    }
    return;
  }
  // The bootstrap hosts are tried in turn until one answers.
  bootstrapHosts.push_back(bootstrapHosts.front());
  bootstrapHosts.pop_front();
  doGainNewHostRequest();
}

void RQ_NetWorkDataManager::stopRepeatHostRequest() { unschedule(&RQ_NetWorkDataManager::listenHostServerCallback); }

void RQ_NetWorkDataManager::parsePacketData(const Json::Value& value, bool fromCache) {
  engine::JsonView root = fromCache ? engine::JsonView(value) : engine::JsonView(value)["data"];
  loaded = true;
  if (root.has("host_ip")) {
    auto hosts = hostsOf(root["host_ip"]["hosts"]);
    // Hosts in use stay in use: a new list waits until the current one is spent.
    if (!currentHosts.empty() || !failedHosts.empty()) {
      pendingHosts = std::move(hosts);
    } else {
      currentHosts.insert(currentHosts.end(), hosts.begin(), hosts.end());
    }
  }
  if (root.has("room_conn")) {
    engine::JsonView rooms = root["room_conn"]["conn"];
    for (unsigned i = 0; i < rooms.size(); ++i) {
      engine::JsonView entry = rooms[static_cast<int>(i)];
      loadEndpoint(entry["id"].asInt(), entry.value());
    }
  }
  if (root.has("laba_conn")) loadEndpoint(kLoudspeakerId, root["laba_conn"].value());
  if (root.has("lottery_conn")) loadEndpoint(kLotteryId, root["lottery_conn"].value());
}

void RQ_NetWorkDataManager::loadEndpoint(int id, const Json::Value& entry) {
  engine::JsonView view(entry);
  auto& slot = endpoints[id];
  bool known = slot != nullptr;
  if (!known) slot = std::make_unique<ConnTCPModel>();
  slot->id = id;
  slot->port = view["port"].asInt();
  auto hosts = hostsOf(view["ips"]);
  if (known) {
    slot->freshHosts = std::move(hosts);
  } else {
    slot->currentHosts.insert(slot->currentHosts.end(), hosts.begin(), hosts.end());
  }
}

void RQ_NetWorkDataManager::updateHostToCache(const Json::Value& reply) {
  std::string text = engine::styledJson(engine::JsonView(reply)["data"].value());
  Utils::writeToFileLater(core::sealCache(text).c_str(), core::get_zjh_host_file().c_str());
}

int RQ_NetWorkDataManager::readHostFromCache() {
  auto text = core::openCache(Utils::readFromFile(core::get_zjh_host_file().c_str()));
  if (!text) return 0;
  auto hosts = engine::parseJson(*text);
  if (!hosts) return 0;
  parsePacketData(*hosts, true);
  return 1;
}

void RQ_NetWorkDataManager::applyHost() {
  const std::string& host = currentHosts.front();
  http_links::setWebHost(host);
  CCHttpAgent* agent = CCHttpAgent::getInstance();
  agent->setUrl("http://" + host + "/api.php?");
  agent->setImageUrl("http://" + host + "/avatar/");
  agent->setWebImageUrl("http://" + host + "/webImg/");
}

int RQ_NetWorkDataManager::checkLatestHost(int mode) {
  switch (mode) {
    case 0:
      if (currentHosts.empty()) return 0;
      applyHost();
      return 1;
    case 1:
      if (currentHosts.empty()) return 0;
      failedHosts.push_back(currentHosts.front());
      currentHosts.pop_front();
      doGainNewHostRequest();
      return checkLatestHost(0);
    case 2:
      if (pendingHosts.empty()) {
        doGainNewHostRequest();
        return 3;
      }
      failedHosts.clear();
      currentHosts = pendingHosts;
      return checkLatestHost(0);
    default: return 0;
  }
}

ConnTCPModel* RQ_NetWorkDataManager::endpoint(int id) {
  auto found = endpoints.find(id);
  return found == endpoints.end() ? nullptr : found->second.get();
}

std::string RQ_NetWorkDataManager::chooseBestTcpIpConn(int id, int mode) {
  ConnTCPModel* conn = endpoint(id);
  if (!conn) return "";
  switch (mode) {
    case 0: return conn->currentHosts.empty() ? "-1" : conn->currentHosts.front();
    case 1:
      if (conn->currentHosts.empty()) return "-1";
      conn->usedHosts.push_back(conn->currentHosts.front());
      conn->currentHosts.pop_front();
      if (conn->currentHosts.empty()) return "-1";
      doGainNewHostRequest();
      return conn->currentHosts.front();
    case 2:
      conn->usedHosts.clear();
      conn->currentHosts = conn->freshHosts;
      doGainNewHostRequest();
      return chooseBestTcpIpConn(id, 0);
    default: return "";
  }
}

int RQ_NetWorkDataManager::chooseBestTcpPortConn(int id) {
  if (id != kLoudspeakerId && id != kLotteryId && !portOverride.empty()) {
    if (auto ports = engine::parseJson(portOverride)) {
      engine::JsonView port = engine::JsonView(*ports)[std::to_string(id)];
      if (port.isNumber() && port.asInt() != 0) {
        Utils::log("the port is %d", port.asInt());
        return port.asInt();
      }
    }
  }
  ConnTCPModel* conn = endpoint(id);
  return conn ? conn->port : -1;
}

void RQ_NetWorkDataManager::addRoomInfo(int id, int port, std::string host) {
  if (endpoint(id)) return;
  auto conn = std::make_unique<ConnTCPModel>();
  conn->id = id;
  conn->port = port;
  conn->currentHosts.push_back(std::move(host));
  endpoints[id] = std::move(conn);
}
