#pragma once

#include <json/value.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/ReplyCodes.h"
#include "net/http/CCHttpPacket.h"

/// What the model's own operations send and read back: the API requests of `CCHttpAgent` with their result slots,
/// the host list, the loudspeaker and room connections, and the Java side. One place knows the network layer's and
/// the bridge's classes; the model's operations, and their tests, see only this and the slots' records.
namespace core {

/// One event of a socket client, as its poller on the main thread sees it.
struct LinkEvent {
  enum Type { Connected = 0, ConnectFailed = 1, Sent = 2, Message = 4, Disconnected = 6 };
  int type = Connected;
  std::optional<Json::Value> message;  // a `Message` that read as a JSON object; empty otherwise
  std::string text;                    // what the client gave, for the log
};

class ModelTransport {
 public:
  virtual ~ModelTransport() = default;

  /// The result slot of a request code, which the reply rules fill and screens poll; the model and screens may
  /// write into its reply. A code that has no slot gives an empty record that keeps nothing.
  CCHttpPacket& slot(int code);

  // The HTTP requests that the model sends.
  virtual void setUidAndSkey(int uid, const std::string& skey) = 0;
  virtual void doGameConfig() = 0;
  virtual void doVenueList() = 0;
  virtual void doGoodsList() = 0;
  virtual void doGiveMoney() = 0;
  virtual void doPayNewRequest(const std::string& payTag, const std::string& goodsId, int payerId) = 0;
  /// The test-payment report: of these the API client reads the fee, the trade name, the payer and the goods.
  virtual void requestPay(const std::string& notifyUrl, float fee, const std::string& subject,
                          const std::string& tradeName, int payerId, const std::string& channelId,
                          const std::string& subChannelId, int a, int payPoint, int b, const std::string& text,
                          const std::string& goodsId) = 0;
  virtual void doPayCallback(const std::string& kind, int uid, const std::string& goodsId, const std::string& orderNo,
                             const std::string& receipt) = 0;
  virtual void doGetTroublePkgList() = 0;
  virtual void doReportTroublePlayer() = 0;
  virtual void doReportBattery(int temperature) = 0;
  virtual void doReportBrushPkg(const std::string& packages) = 0;
  virtual void doMailBeat() = 0;
  virtual void doShowOutActivity(int activityId) = 0;
  virtual void doActShown() = 0;
  virtual void doGetWebImageByUrl(int index, int imageId, const std::string& name) = 0;

  // The host list.
  /// 1 drops the failing API host for the next, 2 takes the newest list or asks for one; 0 when none was left.
  virtual int checkLatestHost(int choice) = 0;
  virtual void doGainNewHostRequest(float delay) = 0;
  /// Keeps the hosts of a host-list reply for the next start.
  virtual void updateHostToCache(const Json::Value& reply) = 0;
  /// A socket endpoint's host and port.
  virtual std::string chooseBestTcpIpConn(int endpoint, int mode) = 0;
  virtual int chooseBestTcpPortConn(int endpoint) = 0;

  // The loudspeaker connection.
  /// The oldest event, or none.
  virtual std::optional<LinkEvent> pollLoudspeaker() = 0;
  /// Where the next connect goes; without it the last place is used again.
  virtual void setLoudspeakerHost(const std::string& host, int port) = 0;
  virtual void connectLoudspeaker() = 0;
  virtual void sendLoudspeaker(const Json::Value& message) = 0;

  /// Seconds for one connect attempt of the socket clients.
  virtual void setSocketTimeout(int seconds) = 0;

  // The room connection.
  virtual void sendRoom(const Json::Value& message) = 0;
  /// Closes it at once and drops what it had queued.
  virtual void resetRoom() = 0;

  // The Java side. A Java method that is missing answers 0 or "".
  virtual std::string getChannelId() = 0;
  virtual std::string getSubChannelId() = 0;
  /// The charge index that the Java side last reported; 0 or -1 while there is none.
  virtual int chargeIndex() = 0;
  virtual int getBatteryTemp() = 0;
  virtual int checkHasInstallApp(const std::string& package) = 0;
  virtual std::string getAllAppPackageName() = 0;
  /// The cached activity picture's path, or "noFile".
  virtual std::string getWebImgFile(int activityId) = 0;
  virtual std::string getWebImgShortPath(int activityId) = 0;
  /// Whether the picture of an activity is on the device: a path that is neither "noFile" nor empty.
  bool hasWebImage(int activityId);
  virtual void saveFileToSDCard(const std::string& name, const std::string& content) = 0;
  virtual void reportCreateRole(const std::string& name, int uid, int vlevel, int money) = 0;
  virtual void reportEnterGame(const std::string& name, int uid, int vlevel, int money) = 0;
  virtual void showWebViewDetails(const std::string& url, float x, float y, float width, float height) = 0;
  virtual void showWebViewPage(const std::string& url) = 0;
  virtual void removeWebViewPage() = 0;
  virtual void reportUserInfo(const std::string& uid, const std::string& name, int vlevel) = 0;
  /// The channel's pay kit, with the order's fields in the order that the channel's kit takes them.
  virtual void requestChannelPay(const std::vector<std::string>& fields, float price) = 0;
  virtual void requestSfAndWfPay(int mode, const std::vector<std::string>& fields, float price) = 0;

 protected:
  /// The slot at `index` from the first request code.
  virtual CCHttpPacket& slotAt(int index) = 0;

 private:
  CCHttpPacket none_;
};

/// The transport in use: the network layer's, unless a test put its own in place.
ModelTransport& transport();
/// Null puts the network layer's back.
void setTransport(std::unique_ptr<ModelTransport> implementation);

/// Takes every request and message and records it; the slots are its own, for a test to fill, the loudspeaker
/// events a queue that a test feeds.
class RecordingTransport : public ModelTransport {
 public:
  struct Call {
    std::string what;
    std::string text;
    long long number = 0;
  };

  std::vector<Call> calls;
  std::vector<LinkEvent> loudspeakerEvents;  // handed out oldest first
  std::vector<Json::Value> loudspeakerSent;
  std::vector<Json::Value> roomSent;
  std::string hostAnswer = "127.0.0.1";  // what `chooseBestTcpIpConn` answers
  int portAnswer = 9100;
  int hostLeftAnswer = 1;  // what `checkLatestHost` answers
  std::string channelAnswer = "practice";
  int batteryAnswer = -1;
  int chargeAnswer = 0;
  std::vector<std::string> installedPackages;
  std::vector<int> cachedPictures;  // activity ids whose picture `getWebImgFile` finds

  int count(const std::string& what) const;

  void setUidAndSkey(int uid, const std::string& skey) override;
  void doGameConfig() override;
  void doVenueList() override;
  void doGoodsList() override;
  void doGiveMoney() override;
  void doPayNewRequest(const std::string& payTag, const std::string& goodsId, int payerId) override;
  void requestPay(const std::string& notifyUrl, float fee, const std::string& subject, const std::string& tradeName,
                  int payerId, const std::string& channelId, const std::string& subChannelId, int a, int payPoint,
                  int b, const std::string& text, const std::string& goodsId) override;
  void doPayCallback(const std::string& kind, int uid, const std::string& goodsId, const std::string& orderNo,
                     const std::string& receipt) override;
  void doGetTroublePkgList() override;
  void doReportTroublePlayer() override;
  void doReportBattery(int temperature) override;
  void doReportBrushPkg(const std::string& packages) override;
  void doMailBeat() override;
  void doShowOutActivity(int activityId) override;
  void doActShown() override;
  void doGetWebImageByUrl(int index, int imageId, const std::string& name) override;
  int checkLatestHost(int choice) override;
  void doGainNewHostRequest(float delay) override;
  void updateHostToCache(const Json::Value& reply) override;
  std::string chooseBestTcpIpConn(int endpoint, int mode) override;
  int chooseBestTcpPortConn(int endpoint) override;
  std::optional<LinkEvent> pollLoudspeaker() override;
  void setLoudspeakerHost(const std::string& host, int port) override;
  void connectLoudspeaker() override;
  void sendLoudspeaker(const Json::Value& message) override;
  void setSocketTimeout(int seconds) override;
  void sendRoom(const Json::Value& message) override;
  void resetRoom() override;
  std::string getChannelId() override;
  std::string getSubChannelId() override;
  int chargeIndex() override { return chargeAnswer; }
  int getBatteryTemp() override;
  int checkHasInstallApp(const std::string& package) override;
  std::string getAllAppPackageName() override;
  std::string getWebImgFile(int activityId) override;
  std::string getWebImgShortPath(int activityId) override;
  void saveFileToSDCard(const std::string& name, const std::string& content) override;
  void reportCreateRole(const std::string& name, int uid, int vlevel, int money) override;
  void reportEnterGame(const std::string& name, int uid, int vlevel, int money) override;
  void showWebViewDetails(const std::string& url, float x, float y, float width, float height) override;
  void showWebViewPage(const std::string& url) override;
  void removeWebViewPage() override;
  void reportUserInfo(const std::string& uid, const std::string& name, int vlevel) override;
  void requestChannelPay(const std::vector<std::string>& fields, float price) override;
  void requestSfAndWfPay(int mode, const std::vector<std::string>& fields, float price) override;

 protected:
  CCHttpPacket& slotAt(int index) override { return slots_[index]; }

 private:
  void record(std::string what, std::string text = {}, long long number = 0);
  CCHttpPacket slots_[kRequestCodes];
};

}  // namespace core
