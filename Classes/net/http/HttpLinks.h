#pragma once

#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

/// What the HTTP agent takes from the model and the Java side, and what it hands back: every call that leaves the
/// network layer goes through here.
namespace http_links {

// The model.
std::string versionName();
/// Seconds for one API transfer.
int httpTimeout();
bool inRoom();
/// The outside login's token and type, sent with every login.
std::string loginToken();
int loginType();
/// The outside user data that pay orders carry.
std::string outsideAccessToken();
int userId();
/// "http://main host/api.php?", the built-in host that test payments go to.
std::string mainApiBase();
/// The API host in use, which every web page is built on.
void setWebHost(const std::string& host);
/// The login remembers a battery reading that it sent, so that it need not be reported again.
void recordBattery(int level);
/// The model fills the request's result slot and applies the rules that hold for every reply.
void handReply(const engine::HttpResponse& response);

// The Java side.
std::string channelId();
std::string subChannelId();
std::string channelName();
/// The current time in milliseconds, as decimal text.
std::string millisText();
std::string urlEncode(std::string_view text);
std::string uuid();
int batteryTemp();

/// The device facts that the login, the guest registration and the host list send.
struct DeviceFacts {
  std::string board, brand, device, display, hardware, host, model, product;
  std::string imei, imsi, mac, phoneName, osVersion;
};
DeviceFacts deviceFacts();

std::string sdFileContent(std::string_view name);
void saveSdFile(std::string_view name, std::string_view content);

/// Local pictures: each look-up gives a path or "noFile".
std::string avatarFile(int avatarId);
std::string avatarPath(int avatarId);
std::string fileByName(std::string_view name);
std::string webImageFile(int imageId);
std::string webImagePath(int imageId);
bool wifiActive();

void showWebView(std::string_view url, float x, float y, float width, float height);
void openUrl(std::string_view url);

}  // namespace http_links
