#include "net/http/HttpLinks.h"

#include "core/bridge/AppInfo.h"
#include "core/bridge/DeviceInfo.h"
#include "core/model/DebugNames.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/base/Clock.h"

namespace http_links {

// The model's fields.

namespace {
RQ_ZJHModel& model() { return *RQ_ZJHModel::getInstance(); }
}  // namespace

std::string versionName() { return model().versionName; }
int httpTimeout() { return model().httpTimeout; }
bool inRoom() { return model().inRoom; }
std::string loginToken() { return model().outsideToken; }
int loginType() { return model().loginType; }
std::string outsideAccessToken() { return model().outsideAccessToken; }
int userId() { return model().uid; }
std::string mainApiBase() { return core::get_main_host_server_addr(); }

void setWebHost(const std::string& host) { model().webHost = host; }

void recordBattery(int level) {
  if (level == -1) return;
  model().batteryTemp = level;
  model().batteryReported = true;
}

void handReply(const engine::HttpResponse& response) { model().dealTotalHttpResponseData(response); }

// The Java side.

std::string channelId() { return AppInfo::getChannelId(); }
std::string subChannelId() { return AppInfo::getSubChannelId(); }
std::string channelName() { return AppInfo::getChannelName(); }

std::string millisText() {
  std::string millis = AppInfo::getCurrentMillionTime();
  if (!millis.empty()) return millis;
  // The driver and the tests run without a Java side, and a request still needs its time.
  return std::to_string(engine::Clock::epochMillis());
}

std::string urlEncode(std::string_view plain) {
  std::string encoded = AppInfo::urlEncode(plain);
  // Without a Java side the parameters would vanish from the URL, and the signature with them; the form encoding is
  // the same.
  if (encoded.empty() && !plain.empty()) return Utils::UrlEncode(std::string(plain));
  return encoded;
}

std::string uuid() { return AppInfo::getUUID(); }
int batteryTemp() { return AppInfo::getBatteryTemp(); }

DeviceFacts deviceFacts() {
  DeviceFacts facts;
  facts.board = AppInfo::getBuildBoard();
  facts.brand = AppInfo::getBuildBrand();
  facts.device = AppInfo::getBuildDevice();
  facts.display = AppInfo::getBuildDisplay();
  facts.hardware = AppInfo::getBuildHardWare();
  facts.host = AppInfo::getBuildHost();
  facts.model = AppInfo::getBuildModel();
  facts.product = AppInfo::getBuildProduct();
  facts.imei = DeviceInfo::getPhoneIMEI();
  facts.imsi = DeviceInfo::getPhoneIMSI();
  facts.mac = DeviceInfo::getPhoneMAC();
  facts.phoneName = DeviceInfo::getPhoneDeviceType();
  facts.osVersion = DeviceInfo::getPhoneOSVersion();
  return facts;
}

std::string sdFileContent(std::string_view name) { return AppInfo::getNewSdFileContent(name); }
void saveSdFile(std::string_view name, std::string_view content) { AppInfo::saveFileContent(name, content); }

std::string avatarFile(int avatarId) { return AppInfo::getAvatarFile(avatarId); }
std::string avatarPath(int avatarId) { return AppInfo::getAvatarPath(avatarId); }
std::string fileByName(std::string_view name) { return AppInfo::getFilePath(name); }
std::string webImageFile(int imageId) { return AppInfo::getWebImgFile(imageId); }
std::string webImagePath(int imageId) { return AppInfo::getWebImgPath(imageId); }
bool wifiActive() { return DeviceInfo::isWiFiActive() == 1; }

void showWebView(std::string_view url, float x, float y, float width, float height) {
  AppInfo::showWebViewDetails(url, x, y, width, height);
}
void openUrl(std::string_view url) { AppInfo::openURL(url); }

}  // namespace http_links
