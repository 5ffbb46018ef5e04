/*
 * Holds the one transport that the model talks through and implements the recording variant.
 * `transport()` builds the network variant on first use unless `setTransport` has installed
 * another. The recording variant sends nothing: its methods append to `calls`, answer from fields
 * that a test sets, and for some requests also reset the result slot. A test therefore installs
 * it, sets answers and slots, runs the model and then reads `calls`.
 */
#include "core/model/ModelTransport.h"

#include <algorithm>

#include "engine/base/Json.h"

namespace core {

// Declared here by hand so that this code needs no header of the network layer; the signature must
// match the definition in the other source.
std::unique_ptr<ModelTransport> makeNetworkTransport();  // ModelTransportLinked.cpp

namespace {

// A static inside a function is created on the first call, so use during the start-up of other
// globals is fine. It holds null until someone installs or asks for a transport.
std::unique_ptr<ModelTransport>& installed() {
  static std::unique_ptr<ModelTransport> transport;
  return transport;
}

}  // namespace

// A valid code becomes an index from zero: `kFirstRequestCode + 3` gives `slotAt(3)`. For other
// codes `none_` is reset first, so that something written through an earlier bad code is not read
// back. Those callers all share this one record.
CCHttpPacket& ModelTransport::slot(int code) {
  if (isRequestCode(code)) return slotAt(code - kFirstRequestCode);
  none_ = CCHttpPacket();
  return none_;
}

// Relies on the virtual `getWebImgFile`, so the rule is the same for each transport and they need
// to agree on the "noFile" answer.
bool ModelTransport::hasWebImage(int activityId) {
  std::string file = getWebImgFile(activityId);
  return !file.empty() && file != "noFile";
}

// The reference is valid until the next `setTransport`, which destroys the object behind it; ask
// again instead of keeping it.
ModelTransport& transport() {
  auto& current = installed();
  if (!current) current = makeNetworkTransport();
  return *current;
}

// The previous transport is destroyed here. With null nothing is built yet; the next `transport()`
// call does that.
void setTransport(std::unique_ptr<ModelTransport> implementation) { installed() = std::move(implementation); }

// The name must match exactly, so counting "requestPay" leaves out the "requestPay.payPoint"
// entries.
int RecordingTransport::count(const std::string& what) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
}

void RecordingTransport::record(std::string what, std::string text, long long number) {
  calls.push_back({std::move(what), std::move(text), number});
}

// Like the request builders, a request puts its slot back to waiting.
void RecordingTransport::setUidAndSkey(int uid, const std::string&) { record("setUidAndSkey", {}, uid); }
// Just the status changes; a reply that a test left in the slot stays there.
void RecordingTransport::doGameConfig() {
  slot(kGameConfigRequest).status = kSlotWaiting;
  record("doGameConfig");
}
void RecordingTransport::doVenueList() {
  slot(kVenueListRequest).status = kSlotWaiting;
  record("doVenueList");
}
void RecordingTransport::doGoodsList() {
  slot(kGoodsListRequest).status = kSlotWaiting;
  record("doGoodsList");
}
void RecordingTransport::doGiveMoney() {
  slot(1035).status = 0;
  record("doGiveMoney");
}
// The two texts share one field with a space between them: tag "t" and goods "g6" are recorded as
// "t g6", with the payer as the number.
void RecordingTransport::doPayNewRequest(const std::string& payTag, const std::string& goodsId, int payerId) {
  slot(1058).status = 0;
  record("doPayNewRequest", payTag + " " + goodsId, payerId);
}
// One request leaves two entries, since a `Call` has room for one number and both the payer and
// the pay point are kept. The fee is written by `std::to_string` with six decimals, so 6 appears
// as "6.000000". The unnamed parameters are not recorded.
void RecordingTransport::requestPay(const std::string& notifyUrl, float fee, const std::string&,
                                    const std::string& tradeName, int payerId, const std::string&, const std::string&,
                                    int, int payPoint, int, const std::string&, const std::string& goodsId) {
  record("requestPay", notifyUrl + " " + tradeName + " " + goodsId + " " + std::to_string(fee), payerId);
  record("requestPay.payPoint", {}, payPoint);
}
void RecordingTransport::doPayCallback(const std::string& kind, int uid, const std::string& goodsId,
                                       const std::string& orderNo, const std::string& receipt) {
  record("doPayCallback", kind + " " + goodsId + " " + orderNo + " " + receipt, uid);
}
void RecordingTransport::doGetTroublePkgList() {
  slot(1121).status = 0;
  record("doGetTroublePkgList");
}
void RecordingTransport::doReportTroublePlayer() { record("doReportTroublePlayer"); }
void RecordingTransport::doReportBattery(int temperature) { record("doReportBattery", {}, temperature); }
void RecordingTransport::doReportBrushPkg(const std::string& packages) { record("doReportBrushPkg", packages); }
void RecordingTransport::doMailBeat() {
  slot(1075).status = 0;
  record("doMailBeat");
}
void RecordingTransport::doShowOutActivity(int activityId) { record("doShowOutActivity", {}, activityId); }
void RecordingTransport::doActShown() { record("doActShown"); }
// Packs two numbers into one: index 2 and image 37 give 200037. They can be told apart while the
// image id is from 0 to 99999. The `LL` makes the product 64 bits wide, so a large index does not
// overflow an int.
void RecordingTransport::doGetWebImageByUrl(int index, int imageId, const std::string& name) {
  record("doGetWebImageByUrl", name, index * 100000LL + imageId);
}
int RecordingTransport::checkLatestHost(int choice) {
  record("checkLatestHost", {}, choice);
  return hostLeftAnswer;
}
void RecordingTransport::doGainNewHostRequest(float) { record("doGainNewHostRequest"); }
void RecordingTransport::updateHostToCache(const Json::Value& reply) {
  record("updateHostToCache", engine::compactJson(reply));
}
// The endpoint goes into the text and the mode into the number, while the port variant below
// records its endpoint as the number.
std::string RecordingTransport::chooseBestTcpIpConn(int endpoint, int mode) {
  record("chooseBestTcpIpConn", std::to_string(endpoint), mode);
  return hostAnswer;
}
int RecordingTransport::chooseBestTcpPortConn(int endpoint) {
  record("chooseBestTcpPortConn", {}, endpoint);
  return portAnswer;
}
// The event is moved out before its element is erased, so the next poll sees the following one.
// Polling leaves no entry in `calls`, even when an event is returned.
std::optional<LinkEvent> RecordingTransport::pollLoudspeaker() {
  if (loudspeakerEvents.empty()) return std::nullopt;
  LinkEvent event = std::move(loudspeakerEvents.front());
  loudspeakerEvents.erase(loudspeakerEvents.begin());
  return event;
}
void RecordingTransport::setLoudspeakerHost(const std::string& host, int port) {
  record("setLoudspeakerHost", host, port);
}
void RecordingTransport::connectLoudspeaker() { record("connectLoudspeaker"); }
// Kept twice: as JSON for checks on single members, and as compact text in `calls`, where its
// order among the other calls shows.
void RecordingTransport::sendLoudspeaker(const Json::Value& message) {
  loudspeakerSent.push_back(message);
  record("sendLoudspeaker", engine::compactJson(message));
}
void RecordingTransport::setSocketTimeout(int seconds) { record("setSocketTimeout", {}, seconds); }
void RecordingTransport::sendRoom(const Json::Value& message) {
  roomSent.push_back(message);
  record("sendRoom", engine::compactJson(message));
}
void RecordingTransport::resetRoom() { record("resetRoom"); }
std::string RecordingTransport::getChannelId() { return channelAnswer; }
std::string RecordingTransport::getSubChannelId() { return {}; }
int RecordingTransport::getBatteryTemp() {
  record("getBatteryTemp");
  return batteryAnswer;
}
int RecordingTransport::checkHasInstallApp(const std::string& package) {
  record("checkHasInstallApp", package);
  return std::find(installedPackages.begin(), installedPackages.end(), package) != installedPackages.end() ? 1 : 0;
}
// The comma comes before each name except the first, so "a" and "b" give "a,b" and an empty list
// gives "".
std::string RecordingTransport::getAllAppPackageName() {
  std::string all;
  for (const std::string& package : installedPackages) all += (all.empty() ? "" : ",") + package;
  return all;
}
// Activity 12 gives "/pictures/12.png" if it is listed in `cachedPictures`. Otherwise "noFile"
// makes `hasWebImage` answer false.
std::string RecordingTransport::getWebImgFile(int activityId) {
  bool cached = std::find(cachedPictures.begin(), cachedPictures.end(), activityId) != cachedPictures.end();
  return cached ? "/pictures/" + std::to_string(activityId) + ".png" : "noFile";
}
std::string RecordingTransport::getWebImgShortPath(int activityId) { return std::to_string(activityId) + ".png"; }
void RecordingTransport::saveFileToSDCard(const std::string& name, const std::string& content) {
  record("saveFileToSDCard", name + " " + content);
}
// The last two arguments, level and money, are dropped, so a test cannot check them through
// `calls`.
void RecordingTransport::reportCreateRole(const std::string& name, int uid, int, int) {
  record("reportCreateRole", name, uid);
}
void RecordingTransport::reportEnterGame(const std::string& name, int uid, int, int) {
  record("reportEnterGame", name, uid);
}
// The cast cuts off fractions: 10.9 is recorded as 10.
void RecordingTransport::showWebViewDetails(const std::string& url, float x, float y, float width, float height) {
  auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
  record("showWebViewDetails", url + " @" + whole(x) + "," + whole(y) + "," + whole(width) + "," + whole(height));
}
void RecordingTransport::showWebViewPage(const std::string& url) { record("showWebViewPage", url); }
void RecordingTransport::removeWebViewPage() { record("removeWebViewPage"); }
void RecordingTransport::reportUserInfo(const std::string& uid, const std::string& name, int vlevel) {
  record("reportUserInfo", uid + " " + name, vlevel);
}
namespace {
// Each field gets a bar in front, the first too, so that the number of bars equals the number of
// fields: "a" and "b" give "|a|b", and no fields give "".
std::string joined(const std::vector<std::string>& fields) {
  std::string all;
  for (const std::string& field : fields) all += "|" + field;
  return all;
}
}  // namespace
// The price is kept in hundredths as a whole number: 6.5 becomes 650. The cast cuts off whatever
// remains after the multiplication.
void RecordingTransport::requestChannelPay(const std::vector<std::string>& fields, float price) {
  record("requestChannelPay", joined(fields), static_cast<long long>(price * 100));
}
// The mode stands before the first bar: mode 1 with fields "a" and "b" is recorded as "1|a|b".
void RecordingTransport::requestSfAndWfPay(int mode, const std::vector<std::string>& fields, float price) {
  record("requestSfAndWfPay", std::to_string(mode) + joined(fields), static_cast<long long>(price * 100));
}

}  // namespace core
