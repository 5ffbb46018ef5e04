// The model's transport over the network layer and the bridge.
#include <memory>

#include "core/bridge/AppInfo.h"
#include "core/bridge/MiscValue.h"
#include "core/model/ModelTransport.h"
#include "net/CoreSettings.h"
#include "net/hosts/RQ_NetWorkDataManager.h"
#include "net/http/CCHttpAgent.h"
#include "net/socket/CCTcpClient.h"
#include "net/socket/JPacket.h"
#include "net/socket/MyTcpClient.h"

namespace core {

namespace {

// Turns a message into the text that a socket client sends; the room and the loudspeaker both use
// it. The order matters: the JSON is put in first, `end()` finishes the packet, and then the text
// is read.
std::string frameOf(const Json::Value& message) {
  JPacket packet;
  packet.tojson() = message;
  packet.end();
  return packet.tostring();
}

// Each loudspeaker method reaches the client through here, so it is initialised whichever of them
// runs first.
MyTcpClient& loudspeaker() {
  MyTcpClient* client = MyTcpClient::getInstance();
  client->init();  // once; later calls change nothing
  return *client;
}

// Forwards each call to the network layer's singletons or to the static functions of the bridge.
// It adds no fields of its own and looks the singletons up on each call, so the object can be
// dropped and built again without losing a connection or a reply.
class NetworkTransport : public ModelTransport {
 public:
  void setUidAndSkey(int uid, const std::string& skey) override {
    CCHttpAgent::getInstance()->setUidAndSkey(uid, skey);
  }
  void doGameConfig() override { CCHttpAgent::getInstance()->doGameConfig(); }
  void doVenueList() override { CCHttpAgent::getInstance()->doVenueList(); }
  void doGoodsList() override { CCHttpAgent::getInstance()->doGoodsList(); }
  void doGiveMoney() override { CCHttpAgent::getInstance()->doGiveMoney(); }
  void doPayNewRequest(const std::string& payTag, const std::string& goodsId, int payerId) override {
    // The model polls the slot itself; the API client keeps no callback of its own.
    CCHttpAgent::getInstance()->doPayNewRequest(payTag, goodsId, payerId, {});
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

  int checkLatestHost(int choice) override { return RQ_NetWorkDataManager::getInstance()->checkLatestHost(choice); }
  void doGainNewHostRequest(float delay) override { RQ_NetWorkDataManager::getInstance()->doGainNewHostRequest(delay); }
  void updateHostToCache(const Json::Value& reply) override {
    RQ_NetWorkDataManager::getInstance()->updateHostToCache(reply);
  }
  std::string chooseBestTcpIpConn(int endpoint, int mode) override {
    return RQ_NetWorkDataManager::getInstance()->chooseBestTcpIpConn(endpoint, mode);
  }
  int chooseBestTcpPortConn(int endpoint) override {
    return RQ_NetWorkDataManager::getInstance()->chooseBestTcpPortConn(endpoint);
  }

  // Takes one response per call, so a caller that wants to empty the queue repeats it until it
  // gets `nullopt`.
  std::optional<LinkEvent> pollLoudspeaker() override {
    // The client hands over a raw pointer; the `unique_ptr` frees it on both ways out. Null means
    // that nothing is waiting.
    std::unique_ptr<CCTcpResponse> response(loudspeaker().get());
    if (!response) return std::nullopt;
    LinkEvent event;
    // The number is copied as it is, so the values of `LinkEvent::Type` must stay equal to those
    // of the client's response types.
    event.type = response->type;
    event.text = response->data;
    if (response->type == CCTcpResponse::Message) {
      JPacket packet;
      // A `parse` result of 0 means success. On failure the event is still returned with its raw
      // text but without a message, so callers must check `message` before using it, even for type
      // `Message`.
      if (packet.parse(response->data) == 0) event.message = packet.tojson();
    }
    return event;
  }
  // Sets the address without connecting; `connectLoudspeaker` has to follow for it to be used.
  void setLoudspeakerHost(const std::string& host, int port) override { loudspeaker().set_host_port(host, port); }
  void connectLoudspeaker() override { loudspeaker().connect(); }
  void sendLoudspeaker(const Json::Value& message) override {
    std::string frame = frameOf(message);
    loudspeaker().send_data(frame);
  }
  // Writes into the settings shared by the network layer instead of calling a client, so no client
  // has to exist yet.
  void setSocketTimeout(int seconds) override { net::coreSettings().tcpTimeout = seconds; }
  // Goes to `CCTcpClient`, a different client from the loudspeaker's `MyTcpClient`; the framing is
  // the same.
  void sendRoom(const Json::Value& message) override {
    std::string frame = frameOf(message);
    CCTcpClient::getInstance()->send_data(frame);
  }
  // The queue is cleared after the disconnect, so responses that came in before or during the
  // close go too. In the other order, such leftovers could be polled as if they belonged to the
  // next connection.
  void resetRoom() override {
    CCTcpClient::getInstance()->disconnect(1);
    CCTcpClient::getInstance()->reset_response_queue();
  }

  std::string getChannelId() override { return AppInfo::getChannelId(); }
  std::string getSubChannelId() override { return AppInfo::getSubChannelId(); }
  // Reads the bridge's shared value at the moment of the call and leaves it unchanged, so repeated
  // calls return the same index until something else writes it.
  int chargeIndex() override { return MiscValue::czIndex.load(); }
  int getBatteryTemp() override { return AppInfo::getBatteryTemp(); }
  int checkHasInstallApp(const std::string& package) override { return AppInfo::checkHasInstallApp(package); }
  std::string getAllAppPackageName() override { return AppInfo::getAllAppPackageName(); }
  std::string getWebImgFile(int activityId) override { return AppInfo::getWebImgFile(activityId); }
  std::string getWebImgShortPath(int activityId) override { return AppInfo::getWebImgShortPath(activityId); }
  void saveFileToSDCard(const std::string& name, const std::string& content) override {
    AppInfo::saveFileToSDCard(name, content);
  }
  void reportCreateRole(const std::string& name, int uid, int vlevel, int money) override {
    AppInfo::reportCreateRole(name, uid, vlevel, money);
  }
  void reportEnterGame(const std::string& name, int uid, int vlevel, int money) override {
    AppInfo::reportEnterGame(name, uid, vlevel, money);
  }
  void showWebViewDetails(const std::string& url, float x, float y, float width, float height) override {
    AppInfo::showWebViewDetails(url, x, y, width, height);
  }
  void showWebViewPage(const std::string& url) override { AppInfo::showWebViewPage(url); }
  void removeWebViewPage() override { AppInfo::removeWebViewPage(); }
  void reportUserInfo(const std::string& uid, const std::string& name, int vlevel) override {
    AppInfo::reportUserInfo(uid, name, vlevel);
  }
  // The number of fields selects the bridge call: one field goes with the price alone, seven go to
  // the long form. Another count sends nothing and reports nothing, so a channel's field list must
  // have exactly one of these sizes.
  void requestChannelPay(const std::vector<std::string>& f, float price) override {
    if (f.size() == 1) AppInfo::requestPay(f[0], price);
    // The price is slipped in as the third argument: fields a, b, c, d, e, f, g arrive as a, b,
    // price, c, d, e, f, g. Reordering the caller's list changes which argument each one becomes.
    if (f.size() == 7) AppInfo::requestPay(f[0], f[1], price, f[2], f[3], f[4], f[5], f[6]);
  }
  // Accepts seven fields and no other count, with the price again after the second one and the
  // mode in front of them all.
  void requestSfAndWfPay(int mode, const std::vector<std::string>& f, float price) override {
    if (f.size() == 7) AppInfo::requestSfAndWfPay(mode, f[0], f[1], price, f[2], f[3], f[4], f[5], f[6]);
  }

 protected:
  // Returns the API client's own record, not a copy, so what the model writes there is seen by
  // everything else that reads the slot. The index is not checked here; `slot()` has already
  // turned away codes outside the range.
  CCHttpPacket& slotAt(int index) override { return CCHttpAgent::getInstance()->packets[index]; }
};

}  // namespace

// Stands outside the unnamed namespace so that `transport()` can link to it, while the class
// itself stays hidden and is known to callers just as a `ModelTransport`.
std::unique_ptr<ModelTransport> makeNetworkTransport() { return std::make_unique<NetworkTransport>(); }

}  // namespace core
