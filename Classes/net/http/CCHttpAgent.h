#pragma once

#include <json/value.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "net/http/CCHttpImagePacket.h"
#include "net/http/CCHttpPacket.h"
#include "net/http/RequestRow.h"
#include "net/http/RequestUrl.h"

namespace engine {
struct HttpResponse;
}

/// The client of the operator's HTTP API. Every request is one `do*` builder: it sets the slot of its code to
/// waiting, builds and signs the URL and sends it tagged with the code; the model fills the slot when the reply
/// comes, and the screen that asked polls it. Pictures have slots of their own, by an index the caller picks.
/// Main thread only.
class CCHttpAgent : public engine::Ref {
 public:
  static constexpr int kFirstCode = 1000;
  static constexpr int kSlotCount = 200;
  static constexpr int kFirstPictureTag = 2000;

  static CCHttpAgent* getInstance();
  static void destroyInstance() {}
  bool init();

  /// The slot of a request code from 1000 to 1199; null for any other.
  CCHttpPacket* packetOf(int code);
  /// The picture slot of an index, made waiting on first use.
  CCHttpImagePacket& imagePacketOf(int index) { return imagePackets[index]; }

  void setUrl(std::string url) { apiUrl = std::move(url); }
  const std::string& getUrl() const { return apiUrl; }
  void setImageUrl(std::string url) { imageUrl = std::move(url); }
  void setWebImageUrl(std::string url) { webImageUrl = std::move(url); }
  void setUidAndSkey(int uid, std::string sessionKey);

  // The signatures (the keys come from the deployment).
  std::string createNewSign(const std::string& toSign) const;
  std::string createNewSignByHost(const std::string& toSign, const std::string& time) const;
  std::string getSign(const std::string& action) const;
  std::string createStrByVector(const CCHttpPacket& packet, const std::vector<std::string>& names) const;

  void sendHttp(const std::string& url, const std::string& tag, int unused = 15);
  /// As `sendHttp`, but the client's time-outs stay as they are.
  void sendHttpAsync(const std::string& url, const std::string& tag);
  void sendRepeatRequest(const std::string& url, const std::string& tag, engine::Callback<void(int)> slot);
  void httpCallback(const engine::HttpResponse& response);

  // Login, host list and start-up data.
  void doLogin(const std::string& user, const std::string& password, const std::string& channelId,
               const std::string& subchannelId);
  void doAutoRegister(const std::string& phonename, const std::string& phonemac, const std::string& phoneimei,
                      const std::string& phoneimsi, const std::string& phonenos, const std::string& channelId,
                      const std::string& subchannelId);
  void doLoginCheck(const std::string& sid);
  void doGainNewHost(const std::string& baseUrl);
  void doGameConfig();
  void doVenueList();
  void doGoodsList();
  void doVipList();
  void doGetVipInfo();
  void doActList();
  void doGetTaskListInfo();
  void doUpdateTaskBasicInfo();
  void doReportBattery(int level);
  void doGetTroublePkgList();
  void doReportTroublePlayer();
  void doReportBrushPkg(const std::string& pkg);
  void doPkVenueList();

  // Account security, profile and reports.
  void doBlindPhoneNum(const std::string& tel, const std::string& password, const std::string& code);
  void doValidCode(const std::string& code);
  void doChangeBlindPhone(const std::string& tel, const std::string& oldCode, const std::string& code);
  void doUpdateAccountPwd(const std::string& oldPassword, const std::string& password);
  void doResetPwd(const std::string& tel, const std::string& password, const std::string& code);
  void doSwitchUser(const std::string& tel, const std::string& password);
  void doSwitchValid(const std::string& tel, const std::string& password);
  void doVerifyPhoneNo(const std::string& tel, bool bind);
  void doGetVerifyCode(const std::string& tel);
  void doGetCode();
  void doKeepAccoutSafe(const std::string& tel, const std::string& code, int type);
  void doModifyInfo(const std::string& name, int sex, const std::string& signature);
  void doQueryUserInfo(const std::string& uid);
  void doCaptCallback(int ret, const std::string& token);
  void doJuBaoPlayer(int touid, int type);
  void doReport(int touid);

  // Pay, shop, bank and exchange.
  void doPayNewRequest(const std::string& ptag, const std::string& goodsId, int payerId,
                       engine::Callback<void(int)> slot);
  void doPayCallback(const std::string& unused, int unusedNumber, const std::string& goodId, const std::string& trId,
                     const std::string& receipt);
  void requestPay(const std::string& unused1, float fee, const std::string& unused2, const std::string& tradeName,
                  int payerId, const std::string& unused3, const std::string& unused4, int unused5, int unused6,
                  int unused7, const std::string& unused8, const std::string& goodsId);
  void doExchangeMoney(int goodsId);
  void doNewExchangeMoney(int goodsId, const std::string& name, const std::string& tel, const std::string& qq,
                          const std::string& address, const std::string& email);
  void doNewExchangeItemList();
  void doNewExchangeUpdate(const std::string& name, const std::string& tel, const std::string& qq,
                           const std::string& address, const std::string& email);
  void doChangeMoneyInBankBox(const std::string& type, long long money);
  void doTransferMoneyToPlayer(int touid, long long money);
  void doTransferLog();
  void doConvertAccount(const std::string& cardId, const std::string& cardPassword);
  void doCouponCardReward(int cardType);
  void doGetChargePool();
  void doGiveMoney();

  // Mail, ranks, rewards and activity pages.
  void doMailBeat();
  void doEmailList(int needContent);
  void doReadEmail(int id);
  void doRankList(int type);
  void doLoginReward(int loginType);
  void doTaskGetRewStart(int id);
  void doOnLineReward();
  void doGetMoneyTreeInfo();
  void doGetMoneyByTree();
  void doGetBetRewardInfo();
  void doGetBetReward();
  void doGetBetRewardList();
  void doGetBetRewardInfoByRedBlack();
  void doGetBetRewardByRedBlack();
  void doGetBetRewardListByRedBlack();
  void doGetBetRewardInfoByLongHuDou();
  void doGetLongHuDouReward();
  void doGetBetRewardInfoByFruit();
  void doGetBetRewardByFruit();
  void doGetBetRewardListByFruit();
  void doGetBetRewardInfoByKaiChuan();
  void doGetBetRewardByKaiChuan();
  void doGetBetRewardListByKaiChuan();
  void doActShown();
  void doActivityShown(int actId);
  void doShowOutActivity(int actId);

  // Pictures and the avatar upload.
  void doGetImageByUri(int index, int avatarId, const std::string& name);
  void doGetImageByName(int index, int unused, const std::string& name);
  void doGetWebImageByUrl(int index, int imageId, const std::string& name);
  void doGetImageByUrl(int index, int avatarId, const std::string& url);
  void sendHttpImage(const std::string& url, const std::string& tag, int connectTimeout);
  void httpImageCallback(const engine::HttpResponse& response);
  std::string getImagePathByName(int uid, const std::string& name, int sex);
  std::string getImagePath(int uid, const std::string& name, int sex) { return getImagePathByName(uid, name, sex); }
  std::string getWebImagePath(int imageId);
  int doPostImage(const std::string& path);
  int sendHttpImagePost(const std::string& url, const std::string& tag, const std::string& path, int unused);
  void httpImagePostCallback(const engine::HttpResponse& response);
  void sendHttpPost(const std::string& url, const std::string& tag, const std::string& body, int connectTimeout);

  std::string apiUrl;
  std::string imageUrl;
  std::string webImageUrl;
  std::string uidText;
  std::string skey = "0";
  std::array<CCHttpPacket, kSlotCount> packets;
  std::map<int, CCHttpImagePacket> imagePackets;
  int uploadState = 0;  // 0 none or waiting, 2 failed, 3 done
  Json::Value uploadReply;
  std::string legacyKey;
  std::string signKey;
  engine::Callback<void(int)> slot;  // kept for pay orders; never called

 private:
  /// One parameter of a request: a JSON text or integer.
  struct Field {
    std::string_view name;
    Json::Value value;
  };
  using Fields = std::vector<Field>;
  /// `fields` and the facts of the device, which the login and the host list send alike.
  static Fields withDevice(Fields fields);

  CCHttpAgent();

  /// The one request builder: fills `packet` with the parameters (and the standard three where the row asks for
  /// them) and gives the signed URL.
  std::string prepare(const RequestRow& row, CCHttpPacket& packet, const Fields& fields,
                      const request_url::Extras& extras = {}, const std::string& base = {});
  /// Prepares the slot of the row's code and sends the URL tagged with that code.
  void request(const RequestRow& row, const Fields& fields = {}, const request_url::Extras& extras = {});
  /// The URL of an activity page, which a web view shows instead of the agent sending it.
  std::string pageUrl(const RequestRow& row, const Fields& fields, std::string_view inserted);
  void download(int index, const std::string& localFile, const std::string& storePath, const std::string& url,
                bool refetchOnWifi);

  CCHttpPacket uploadPacket_;
};
