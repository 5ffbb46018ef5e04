// Login, host list and the data that the first scene loads before the hall.
#include <cstdlib>

#include "net/http/CCHttpAgent.h"
#include "net/http/HttpLinks.h"
#include "net/http/RequestCatalogue.h"

namespace {

constexpr const char* kGuestCountFile = ".fknncount.db";

}  // namespace

CCHttpAgent::Fields CCHttpAgent::withDevice(Fields fields) {
  auto device = http_links::deviceFacts();
  fields.insert(fields.end(), {{"mtoken", http_links::uuid()},
                               {"os", "android"},
                               {"os_board", device.board},
                               {"os_brand", device.brand},
                               {"os_device", device.device},
                               {"os_display", device.display},
                               {"os_hardware", device.hardware},
                               {"os_host", device.host},
                               {"os_model", device.model},
                               {"os_product", device.product},
                               {"phoneimei", device.imei},
                               {"phoneimsi", device.imsi},
                               {"phonemac", device.mac},
                               {"phonename", device.phoneName},
                               {"phonenos", device.osVersion}});
  return fields;
}

void CCHttpAgent::doLogin(const std::string& user, const std::string& password, const std::string& channelId,
                          const std::string& subchannelId) {
  skey = "0";
  int battery = http_links::batteryTemp();
  http_links::recordBattery(battery);
  request(requests::kLoginProxy,
          withDevice({{"access_token", http_links::loginToken()},
                      {"battery", battery},
                      {"channel_id", channelId},
                      {"logintype", http_links::loginType()},
                      {"password", password},
                      {"subchannel_id", subchannelId},
                      {"ts", http_links::millisText()},
                      {"user", user}}),
          {.trailing = "&sessionId="});
}

void CCHttpAgent::doAutoRegister(const std::string& phonename, const std::string& phonemac,
                                 const std::string& phoneimei, const std::string& phoneimsi,
                                 const std::string& phonenos, const std::string& channelId,
                                 const std::string& subchannelId) {
  skey = "0";
  int battery = http_links::batteryTemp();
  http_links::recordBattery(battery);
  // The number of guest accounts made on this device, kept outside the application's folder.
  std::string counted = http_links::sdFileContent(kGuestCountFile);
  int count = counted.empty() ? 0 : std::atoi(counted.c_str());
  http_links::saveSdFile(kGuestCountFile, std::to_string(count + 1));
  auto device = http_links::deviceFacts();
  request(requests::kLoginProxy, {{"access_token", http_links::loginToken()},
                                  {"battery", battery},
                                  {"channel_id", channelId},
                                  {"logintype", http_links::loginType()},
                                  {"mtoken", http_links::uuid()},
                                  {"os", "android"},
                                  {"os_brand", device.brand},
                                  {"os_count", count},
                                  {"os_device", device.device},
                                  {"os_display", device.display},
                                  {"os_model", device.model},
                                  {"os_product", device.product},
                                  {"phoneimei", phoneimei},
                                  {"phoneimsi", phoneimsi},
                                  {"phonemac", phonemac},
                                  {"phonename", phonename},
                                  {"phonenos", phonenos},
                                  {"subchannel_id", subchannelId},
                                  {"ts", http_links::millisText()}});
}

void CCHttpAgent::doLoginCheck(const std::string& sid) { request(requests::kUcLogin, {{"sid", sid}}); }

void CCHttpAgent::doGainNewHost(const std::string& baseUrl) {
  const auto& row = requests::kGainNewHost;
  CCHttpPacket* packet = packetOf(row.code);
  std::string url = prepare(
      row, *packet, withDevice({{"battery", http_links::batteryTemp()}, {"uid", http_links::userId()}}), {}, baseUrl);
  sendHttp(url, std::to_string(row.code));
}

void CCHttpAgent::doGameConfig() { request(requests::kNnConfig); }

void CCHttpAgent::doVenueList() {
  request(requests::kVenueList,
          {{"channel_name", http_links::channelName()}, {"channel_ver", http_links::versionName()}});
}

void CCHttpAgent::doGoodsList() { request(requests::kGoodsList); }
void CCHttpAgent::doVipList() { request(requests::kVipList); }
void CCHttpAgent::doGetVipInfo() { request(requests::kVipInfo); }
void CCHttpAgent::doActList() { request(requests::kActList); }
void CCHttpAgent::doGetTaskListInfo() { request(requests::kAchievementInfo); }
void CCHttpAgent::doUpdateTaskBasicInfo() { request(requests::kAchievementUpdate); }
void CCHttpAgent::doReportBattery(int level) { request(requests::kReportBatteryDegree, {{"battery", level}}); }
void CCHttpAgent::doGetTroublePkgList() { request(requests::kGetTroublePkgList); }
void CCHttpAgent::doReportTroublePlayer() { request(requests::kReportTroublePlayer); }
void CCHttpAgent::doReportBrushPkg(const std::string& pkg) {
  request(requests::kGetPacket, {{"pkg", pkg}, {"uid", uidText}});
}
void CCHttpAgent::doPkVenueList() { request(requests::kPkVenueList); }
