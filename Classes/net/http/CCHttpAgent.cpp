#include "net/http/CCHttpAgent.h"

#include <cstdlib>

#include "core/util/Utils.h"
#include "engine/network/HttpClient.h"
#include "net/http/HttpKeys.h"
#include "net/http/HttpLinks.h"

namespace {

constexpr int kConnectTimeout = 30;
constexpr const char* kJsonHeader = "Content-Type: application/json; charset=utf-8";

}  // namespace

CCHttpAgent* CCHttpAgent::getInstance() {
  // Kept for the life of the process, like every slot in it.
  static CCHttpAgent* agent = new CCHttpAgent();
  return agent;
}

CCHttpAgent::CCHttpAgent() : legacyKey(http_keys::legacyKey()), signKey(http_keys::signKey()) {}

bool CCHttpAgent::init() {
  slot = {};
  return true;
}

CCHttpPacket* CCHttpAgent::packetOf(int code) {
  if (code < kFirstCode || code >= kFirstCode + kSlotCount) return nullptr;
  return &packets[static_cast<size_t>(code - kFirstCode)];
}

void CCHttpAgent::setUidAndSkey(int uid, std::string sessionKey) {
  uidText = std::to_string(uid);
  skey = std::move(sessionKey);
}

std::string CCHttpAgent::createNewSign(const std::string& toSign) const {
  return request_url::sessionSignature(toSign, skey, signKey);
}

std::string CCHttpAgent::createNewSignByHost(const std::string& toSign, const std::string& time) const {
  return request_url::sessionSignature(toSign, time, signKey);
}

std::string CCHttpAgent::getSign(const std::string& action) const {
  return request_url::legacySignature(action, skey, legacyKey);
}

std::string CCHttpAgent::createStrByVector(const CCHttpPacket& packet, const std::vector<std::string>& names) const {
  Json::Value chosen(Json::objectValue);
  for (const auto& name : names) {
    if (packet.paramValue.isObject() && packet.paramValue.isMember(name)) chosen[name] = packet.paramValue[name];
  }
  return request_url::sortedParameterText(chosen);
}

std::string CCHttpAgent::prepare(const RequestRow& row, CCHttpPacket& packet, const Fields& fields,
                                 const request_url::Extras& extras, const std::string& base) {
  packet.status = CCHttpPacket::kWaiting;
  packet.paramValue = Json::Value();
  for (const auto& field : fields) packet.paramValue[std::string(field.name)] = field.value;
  if (row.standardThree) {
    packet.paramValue["channel_id"] = http_links::channelId();
    packet.paramValue["subchannel_id"] = http_links::subChannelId();
    packet.paramValue["ts"] = http_links::millisText();
  }
  packet.end();

  request_url::Context context;
  context.base = base.empty() ? apiUrl : base;
  context.version = http_links::versionName();
  context.sessionKey = skey;
  context.uidText = uidText;
  context.signKey = signKey;
  context.legacyKey = legacyKey;
  context.urlEncode = http_links::urlEncode;
  if (row.form == Form::HostList) context.hostListTime = http_links::millisText();
  return request_url::compose(row, context, packet.paramValue, packet.paramText, extras);
}

void CCHttpAgent::request(const RequestRow& row, const Fields& fields, const request_url::Extras& extras) {
  CCHttpPacket* packet = packetOf(row.code);
  if (!packet) return;
  std::string url = prepare(row, *packet, fields, extras);
  sendHttp(url, std::to_string(row.code));
}

void CCHttpAgent::sendHttp(const std::string& url, const std::string& tag, int) {
  auto& client = engine::HttpClient::shared();
  client.setTransferTimeout(http_links::httpTimeout());
  client.setConnectTimeout(kConnectTimeout);
  // The base and the time-out only: the rest of a URL carries the session key and the signature.
  Utils::log("http send to %s, time-out %d s", apiUrl.c_str(), http_links::httpTimeout());
  sendHttpAsync(url, tag);
}

void CCHttpAgent::sendHttpAsync(const std::string& url, const std::string& tag) {
  engine::HttpRequest request;
  request.url = url;
  request.headers = {kJsonHeader};
  request.tag = tag;
  engine::HttpClient::shared().send(
      std::move(request), [](const engine::HttpResponse& response) { getInstance()->httpCallback(response); });
}

void CCHttpAgent::sendRepeatRequest(const std::string& url, const std::string& tag,
                                    engine::Callback<void(int)> target) {
  slot = std::move(target);
  sendHttp(url, tag);
}

void CCHttpAgent::httpCallback(const engine::HttpResponse& response) { http_links::handReply(response); }
