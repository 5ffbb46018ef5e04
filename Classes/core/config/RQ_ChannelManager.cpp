#include "core/config/RQ_ChannelManager.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/config/ConfigFiles.h"
#include "core/config/string_res.h"
#include "core/util/Utils.h"

namespace {

// Set before `init` runs, so that the log inside it finds the manager instead of making a second one.
std::atomic<RQ_ChannelManager*> instance{nullptr};
// A copy of `logDebug` that socket threads may read while the main thread reads the switches again.
std::atomic<bool> logging{false};

const char* configValue(const char* key) {
  return singleton<string_res>::instance().get_string(core::config::kGameConfig, key);
}

}  // namespace

namespace core::switches {

bool readBool(const char* text) { return text != nullptr && std::strcmp(text, "true") == 0; }

int readInt(const char* text) {
  if (text == nullptr) return 0;
  long long value = std::strtoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

uint64_t readMask(const char* text) {
  if (text == nullptr) return 0;
  uint64_t mask = 0;
  for (int n = 0; n < 64 && (text[n] == '0' || text[n] == '1'); ++n) {
    mask = (mask << 1) | static_cast<uint64_t>(text[n] - '0');
    if (mask > UINT32_MAX) return 0;
  }
  return mask;
}

}  // namespace core::switches

RQ_ChannelManager* RQ_ChannelManager::getInstance() {
  if (RQ_ChannelManager* existing = instance.load()) return existing;
  auto* manager = new RQ_ChannelManager();  // lives for the process
  instance.store(manager);
  manager->init();
  return manager;
}

bool RQ_ChannelManager::loggingOn() {
  if (instance.load() == nullptr) getInstance();
  return logging.load(std::memory_order_relaxed);
}

bool RQ_ChannelManager::init() {
  using namespace core::config;
  using namespace core::switches;
  logDebug = readBool(configValue(kLogDebug));
  logging.store(logDebug, std::memory_order_relaxed);
  payDebug = readBool(configValue(kPayDebug));
  outsideLogin = readBool(configValue(kOutsideLogin));
  outsideLogout = readBool(configValue(kOutsideLogout));
  hallKind = readInt(configValue(kHallKind));
  realCertifVar = readInt(configValue(kRealCertifVar));
  reviewSwitch = readInt(configValue(kReviewSwitch));
  featureMask = readMask(configValue(kFunctionSwitch));

  Utils::log("g_function_switch  = %lld", static_cast<long long>(featureMask));
  Utils::log("checkOpen  0= %d,1=%d,2=%d,3=%d", checkOpen(kFeature0), checkOpen(kFeature1), checkOpen(kFeature2),
             checkOpen(kFeature3));
  return true;
}

ChannelIds RQ_ChannelManager::initChannelConfig() {
  auto text = [](const char* key) {
    const char* value = configValue(key);
    return std::string(value ? value : "");
  };
  channel = text(core::config::kChannel);
  return {channel, text(core::config::kSubChannel), text(core::config::kChannelName)};
}

int RQ_ChannelManager::isEqualNowChannel(std::string_view name) const { return name == channel ? 1 : 0; }

bool core::onChannel(std::string_view name) { return RQ_ChannelManager::getInstance()->isEqualNowChannel(name) == 1; }

int RQ_ChannelManager::checkOpen(function_switch bit) const { return (featureMask & bit) != 0 ? 1 : 0; }
