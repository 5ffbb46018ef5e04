// The model's transport over the network layer. A part of that layer that is not built yet answers as a server
// that never replies: slots stay waiting, requests and messages go nowhere, and no event arrives.
#include <memory>

#include "core/model/ModelTransport.h"

#if __has_include("net/http/CCHttpAgent.h")
#include "net/http/CCHttpAgent.h"
#define CARDHALL_HAS_HTTP_AGENT 1
#endif
#if __has_include("net/hosts/RQ_NetWorkDataManager.h")
#include "net/hosts/RQ_NetWorkDataManager.h"
#define CARDHALL_HAS_HOSTS 1
#endif
#if __has_include("core/bridge/AppInfo.h")
#include "core/bridge/AppInfo.h"
#define CARDHALL_HAS_BRIDGE 1
#endif
#if __has_include("net/socket/MyTcpClient.h")
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"
#include "net/socket/MyTcpClient.h"
#define CARDHALL_HAS_SOCKETS 1
#endif

namespace core {

namespace {

#ifdef CARDHALL_HAS_SOCKETS
std::string frameOf(const Json::Value& message) {
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  return packet.tostring();
}

MyTcpClient& loudspeaker() {
  MyTcpClient* client = MyTcpClient::getInstance();
  client->init();  // once; later calls change nothing
  return *client;
}
#endif

[[maybe_unused]] bool isRequestCode(int code) { return code >= 1000 && code < 1200; }

class NetworkTransport : public ModelTransport {
 public:
  int slotStatus([[maybe_unused]] int code) override {
#ifdef CARDHALL_HAS_HTTP_AGENT
    if (isRequestCode(code)) return CCHttpAgent::getInstance()->packets[code - 1000].status;
#endif
    return 0;
  }

  Json::Value& slotReply([[maybe_unused]] int code) override {
#ifdef CARDHALL_HAS_HTTP_AGENT
    if (isRequestCode(code)) return CCHttpAgent::getInstance()->packets[code - 1000].respValue;
#endif
    // Without a slot there is no reply; a write into this one is dropped with the next read.
    none_ = Json::Value();
    return none_;
  }

#ifdef CARDHALL_HAS_HTTP_AGENT
  void doGiveMoney() override { CCHttpAgent::getInstance()->doGiveMoney(); }
  void doPayNewRequest(const std::string& payTag, const std::string& goodsId, int payerId) override {
    // The model polls the slot itself; the agent keeps no callback of its own.
    CCHttpAgent::getInstance()->doPayNewRequest(payTag, goodsId, payerId, {}, {});
  }
  void requestPay(const std::string& notifyUrl, float fee, const std::string& subject, const std::string& tradeName,
                  int payerId, const std::string& channelId, const std::string& subChannelId, int a, int payPoint,
                  int b, const std::string& text, const std::string& goodsId) override {
    CCHttpAgent::getInstance()->requestPay(notifyUrl, fee, subject, tradeName, payerId, channelId, subChannelId, a,
                                           payPoint, b, text, goodsId);
  }
  void doPayCallback(const std::string& kind, int uid, const std::string& goodsId, const std::string& orderNo,
                     const std::string& receipt) override {
    CCHttpAgent::getInstance()->doPayCallback(kind, uid, goodsId, orderNo, receipt);
  }
  void doGetTroublePkgList() override { CCHttpAgent::getInstance()->doGetTroublePkgList(); }
  void doReportTroublePlayer() override { CCHttpAgent::getInstance()->doReportTroublePlayer(); }
  void doReportBattery(int temperature) override { CCHttpAgent::getInstance()->doReportBattery(temperature); }
  void doReportBrushPkg(const std::string& packages) override {
    CCHttpAgent::getInstance()->doReportBrushPkg(packages);
  }
  void doMailBeat() override { CCHttpAgent::getInstance()->doMailBeat(); }
  void doShowOutActivity(int activityId) override { CCHttpAgent::getInstance()->doShowOutActivity(activityId); }
  void doActShown() override { CCHttpAgent::getInstance()->doActShown(); }
  void doGetWebImageByUrl(int index, int imageId, const std::string& name) override {
    CCHttpAgent::getInstance()->doGetWebImageByUrl(index, imageId, name);
  }
#else
  void doGiveMoney() override {}
  void doPayNewRequest(const std::string&, const std::string&, int) override {}
  void requestPay(const std::string&, float, const std::string&, const std::string&, int, const std::string&,
                  const std::string&, int, int, int, const std::string&, const std::string&) override {}
  void doPayCallback(const std::string&, int, const std::string&, const std::string&, const std::string&) override {}
  void doGetTroublePkgList() override {}
  void doReportTroublePlayer() override {}
  void doReportBattery(int) override {}
  void doReportBrushPkg(const std::string&) override {}
  void doMailBeat() override {}
  void doShowOutActivity(int) override {}
  void doActShown() override {}
  void doGetWebImageByUrl(int, int, const std::string&) override {}
#endif

#ifdef CARDHALL_HAS_HOSTS
  std::string chooseBestTcpIpConn(int endpoint, int mode) override {
    return RQ_NetWorkDataManager::getInstance()->chooseBestTcpIpConn(endpoint, mode);
  }
  int chooseBestTcpPortConn(int endpoint) override {
    return RQ_NetWorkDataManager::getInstance()->chooseBestTcpPortConn(endpoint);
  }
#else
  std::string chooseBestTcpIpConn(int, int) override { return ""; }
  int chooseBestTcpPortConn(int) override { return -1; }
#endif

#ifdef CARDHALL_HAS_SOCKETS
  std::optional<LinkEvent> pollLoudspeaker() override {
    std::unique_ptr<CCTcpResponse> response(loudspeaker().get());
    if (!response) return std::nullopt;
    LinkEvent event;
    event.type = response->type;
    event.text = response->data;
    if (response->type == CCTcpResponse::Message) {
      JPacket packet;
      if (packet.parse(response->data) == 0) event.message = packet.tojson();
    }
    return event;
  }
  void setLoudspeakerHost(const std::string& host, int port) override { loudspeaker().set_host_port(host, port); }
  void connectLoudspeaker() override { loudspeaker().connect(); }
  void sendLoudspeaker(const Json::Value& message) override {
    std::string frame = frameOf(message);
    loudspeaker().send_data(frame);
  }
  void sendRoom(const Json::Value& message) override {
    std::string frame = frameOf(message);
    CCTcpClient::getInstance()->send_data(frame);
  }
  void resetRoom() override {
    CCTcpClient::getInstance()->disconnect(1);
    CCTcpClient::getInstance()->reset_response_queue();
  }
#else
  std::optional<LinkEvent> pollLoudspeaker() override { return std::nullopt; }
  void setLoudspeakerHost(const std::string&, int) override {}
  void connectLoudspeaker() override {}
  void sendLoudspeaker(const Json::Value&) override {}
  void sendRoom(const Json::Value&) override {}
  void resetRoom() override {}
#endif

#ifdef CARDHALL_HAS_BRIDGE
  std::string getChannelId() override { return AppInfo::getChannelId(); }
  int getBatteryTemp() override { return AppInfo::getBatteryTemp(); }
  int checkHasInstallApp(const std::string& package) override { return AppInfo::checkHasInstallApp(package); }
  std::string getAllAppPackageName() override { return AppInfo::getAllAppPackageName(); }
  std::string getWebImgFile(int activityId) override { return AppInfo::getWebImgFile(activityId); }
  std::string getWebImgShortPath(int activityId) override { return AppInfo::getWebImgShortPath(activityId); }
  void showWebViewDetails(const std::string& url, float x, float y, float width, float height) override {
    AppInfo::showWebViewDetails(url, x, y, width, height);
  }
  void showWebViewPage(const std::string& url) override { AppInfo::showWebViewPage(url); }
  void removeWebViewPage() override { AppInfo::removeWebViewPage(); }
  void reportUserInfo(const std::string& uid, const std::string& name, int vlevel) override {
    AppInfo::reportUserInfo(uid, name, vlevel);
  }
  void requestChannelPay(const std::vector<std::string>& f, float price) override {
    if (f.size() == 1) AppInfo::requestPay(f[0], price);
    if (f.size() == 7) AppInfo::requestPay(f[0], f[1], price, f[2], f[3], f[4], f[5], f[6]);
  }
  void requestSfAndWfPay(int mode, const std::vector<std::string>& f, float price) override {
    if (f.size() == 7) AppInfo::requestSfAndWfPay(mode, f[0], f[1], price, f[2], f[3], f[4], f[5], f[6]);
  }
#else
  std::string getChannelId() override { return ""; }
  int getBatteryTemp() override { return 0; }
  int checkHasInstallApp(const std::string&) override { return 0; }
  std::string getAllAppPackageName() override { return ""; }
  std::string getWebImgFile(int) override { return ""; }
  std::string getWebImgShortPath(int) override { return ""; }
  void showWebViewDetails(const std::string&, float, float, float, float) override {}
  void showWebViewPage(const std::string&) override {}
  void removeWebViewPage() override {}
  void reportUserInfo(const std::string&, const std::string&, int) override {}
  void requestChannelPay(const std::vector<std::string>&, float) override {}
  void requestSfAndWfPay(int, const std::vector<std::string>&, float) override {}
#endif

 private:
  Json::Value none_;
};

}  // namespace

std::unique_ptr<ModelTransport> makeNetworkTransport() { return std::make_unique<NetworkTransport>(); }

}  // namespace core
