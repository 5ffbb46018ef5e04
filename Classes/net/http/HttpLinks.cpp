#include "net/http/HttpLinks.h"

#include <chrono>

#include "core/model/DebugNames.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/jni/JavaBridge.h"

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

// The Java side. Each call names its Java method; a missing one gives "" or 0.

namespace {

constexpr std::string_view kMisc = "cn/pelunar/jni/MiscHelper";
constexpr std::string_view kViewPage = "cn/pelunar/jni/ViewPage";

std::string text(std::string_view method) { return engine::JavaBridge::current().call<std::string>(kMisc, method); }

}  // namespace

std::string channelId() { return text("getChannelId"); }
std::string subChannelId() { return text("getSubChannelId"); }
std::string channelName() { return text("getChannelName"); }

std::string millisText() {
  std::string millis = text("getUnixTime");
  if (!millis.empty()) return millis;
  // Without a Java side the request still needs a time.
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::string urlEncode(std::string_view plain) {
  std::string encoded = engine::JavaBridge::current().call<std::string>(kMisc, "encodeUrlData", plain);
  // Without a Java side the parameters would vanish from the URL; the form encoding is the same.
  if (encoded.empty() && !plain.empty()) return Utils::UrlEncode(std::string(plain));
  return encoded;
}

std::string uuid() { return text("getUUID"); }
int batteryTemp() { return engine::JavaBridge::current().call<int>(kMisc, "getBatteryTemp"); }

DeviceFacts deviceFacts() {
  DeviceFacts facts;
  facts.board = text("getBuildBoard");
  facts.brand = text("getBuildBrand");
  facts.device = text("getBuildDevice");
  facts.display = text("getBuildDisplay");
  facts.hardware = text("getBuildHardWare");
  facts.host = text("getBuildHost");
  facts.model = text("getBuildModel");
  facts.product = text("getBuildProduct");
  facts.imei = text("getPhoneIMEI");
  facts.imsi = text("getPhoneIMSI");
  facts.mac = text("getPhoneMAC");
  facts.phoneName = text("getPhoneDeviceType");
  // The Java side has no version method; peers have always received the IMSI here.
  facts.osVersion = text("getPhoneIMSI");
  return facts;
}

std::string sdFileContent(std::string_view name) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "getContentFromSdr", name);
}
void saveSdFile(std::string_view name, std::string_view content) {
  engine::JavaBridge::current().call(kMisc, "saveFileToSd", name, content);
}

std::string avatarFile(int avatarId) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "getAvatarFile", avatarId);
}
std::string avatarPath(int avatarId) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "geAvatarPath", avatarId);
}
std::string fileByName(std::string_view name) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "getFilePath", name);
}
std::string webImageFile(int imageId) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "getWebImgFile", imageId);
}
std::string webImagePath(int imageId) {
  return engine::JavaBridge::current().call<std::string>(kMisc, "getWebImgPath", imageId);
}
bool wifiActive() { return engine::JavaBridge::current().call<int>(kMisc, "isWiFiActive") == 1; }

void showWebView(std::string_view url, float x, float y, float width, float height) {
  engine::JavaBridge::current().call(kViewPage, "showWebUrlBySize", url, x, y, width, height);
}
void openUrl(std::string_view url) { engine::JavaBridge::current().call(kMisc, "openURL", url); }

}  // namespace http_links
