#include <array>

#include "core/model/CacheEnvelope.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

constexpr const char* kTimeoutFile = ".fknncfg.db";

/// One reply that the model keeps on disk between runs.
struct CacheKind {
  int kind;
  const char* file;
  int code;
  bool ModelAppState::*fresh;
  bool ModelAppState::*cached;
};

constexpr std::array<CacheKind, 3> kCacheKinds{{
    {1, ".fknnconfig.db", kGameConfigRequest, &ModelAppState::configReady, &ModelAppState::configCached},
    {2, ".fknnroom.db", kVenueListRequest, &ModelAppState::venuesReady, &ModelAppState::venuesCached},
    {3, ".fknngood.db", kGoodsListRequest, &ModelAppState::goodsReady, &ModelAppState::goodsCached},
}};

const CacheKind* cacheKind(int kind) {
  for (const CacheKind& cache : kCacheKinds) {
    if (cache.kind == kind) return &cache;
  }
  return nullptr;
}

/// Puts a cached reply into its result slot, as though it had just arrived, and marks it as from the cache.
/// False when the slot would not parse it.
bool fillSlotFromCache(int code, const std::string& text) {
  CCHttpPacket& slot = core::transport().slot(code);
  slot.status = kSlotParsed;
  slot.respText = text;
  slot.status = slot.parse() == 0 ? kSlotFromCache : kSlotNotJson;
  return slot.status == kSlotFromCache;
}

}  // namespace

void RQ_ZJHModel::updateCacheInfo(Json::Value& reply, int kind) {
  const CacheKind* cache = cacheKind(kind);
  if (!cache) return;
  Utils::log("the file name is %s", cache->file);
  Utils::writeToFileLater(core::sealCache(engine::styledJson(reply)).c_str(), cache->file);
}

void RQ_ZJHModel::loadCacheInfo(int kind) {
  const CacheKind* cache = cacheKind(kind);
  if (!cache || this->*cache->fresh) return;
  auto text = core::openCache(Utils::readFromFile(cache->file));
  if (!text) return;
  auto reply = engine::parseJson(*text);
  if (!reply) return;
  bool parsed = fillSlotFromCache(cache->code, *text);
  // The configuration is applied even from a slot that refused it; venues and goods only from a good one.
  if (kind == 1) {
    parseHttpZjhConfig(*reply, true);
  } else if (parsed && kind == 2) {
    parseHttpRoomConfig(*reply, true);
  } else if (parsed && kind == 3) {
    parseHttpGoodConfig(*reply, true);
  }
}

void RQ_ZJHModel::startLoadCache(float) {
  for (const CacheKind& cache : kCacheKinds) loadCacheInfo(cache.kind);
}

void RQ_ZJHModel::parseHttpGoodConfig(Json::Value& reply, bool fromCache) {
  if (fromCache) {
    goodsCached = true;
  } else {
    updateCacheInfo(reply, 3);
  }
}

void RQ_ZJHModel::updateCfgCacheFile() {
  Json::Value file(Json::objectValue);
  file["timeout"] = httpTimeout;
  Utils::writeToFileLater(engine::styledJson(file).c_str(), kTimeoutFile);
}

void RQ_ZJHModel::dealCfgFileContent() {
  std::string content = Utils::readFromFile(kTimeoutFile);
  Utils::log("the host file is %s", content.c_str());
  if (content.empty()) return;
  auto file = engine::parseJson(content);
  if (!file || !engine::JsonView(*file).has("timeout")) return;
  httpTimeout = engine::JsonView(*file)["timeout"].asInt();
}

// The host manager reads the host cache at start-up as the whole of the reply's data, so the model writes it in
// that form: a file holding only the API hosts would load as a list without hosts.
void RQ_ZJHModel::updateHostCacheInfo(Json::Value& reply) {
  if (engine::JsonView(reply)["data"]["host_ip"].isNull()) return;
  core::transport().updateHostToCache(reply);
}

void RQ_ZJHModel::reSendHttpData(float) {}
