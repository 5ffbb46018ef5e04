#pragma once

#include <json/value.h>

#include <string>

#include "core/model/ModelAppState.h"
#include "core/model/ModelChat.h"
#include "core/model/ModelLoudspeaker.h"
#include "core/model/ModelNetwork.h"
#include "core/model/ModelProfile.h"
#include "core/model/ModelPurchase.h"
#include "core/model/ModelRecords.h"
#include "core/model/ModelRooms.h"
#include "core/model/ModelServices.h"
#include "core/model/ModelSlots.h"
#include "core/model/ModelSwitches.h"
#include "engine/base/Json.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Node.h"

class JPacket;

/// The application's model: one object for the life of the process, whose public fields every screen reads and
/// writes. The fields come by concern from the plain structs it derives from; its operations live in one source
/// file per concern. It is a node so that it can own timers, but it stands in no scene: its timers run detached
/// and go on across scene changes. Main thread only.
class RQ_ZJHModel : public engine::Node,
                    public ModelProfile,
                    public ModelSwitches,
                    public ModelPurchase,
                    public ModelRooms,
                    public ModelRecords,
                    public ModelHallState,
                    public ModelZjhTable,
                    public ModelHundredRoom,
                    public ModelServices,
                    public ModelNetwork,
                    public ModelChannel,
                    public ModelLoudspeaker,
                    public ModelChat,
                    public ModelTexts,
                    public ModelAppState,
                    public ModelSettings,
                    public ModelSlots {
 public:
  /// Made, set up and kept on the first call.
  static RQ_ZJHModel* getInstance();

  // Set-up (ModelSetup.cpp).
  /// Every field back to its default and every list rebuilt; may run again. 0 on success.
  virtual int init();
  /// The ZJH room's per-table values back to 0; run when that room is set up.
  void reset();

  // Quick-chat phrases (ModelTalk.cpp; the lists themselves in ModelChat).
  /// One more use of a ZJH phrase, kept under its stored key; an unknown id changes nothing.
  void addClickCountByTaskId(int id);
  /// The phrase `id` of the list of the venue in `venueId`, or null.
  TalkModel* getTaskModel(int id) const;

  // Callback slots (ModelSlots.cpp). An empty or dead slot is not called.
  void setSelector(engine::Callback<void(int)> slot);
  void setPaySelector(engine::Callback<void(int)> slot);
  void setRoomCallback(engine::Callback<void(int)> slot);
  void setChatSelector(engine::Callback<void(int)> slot);
  void setRoomSelector(engine::Callback<void(int)> slot);
  void setNumInputSelector(engine::Callback<void(int)> slot);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    setSelector({target, selector});
  }
  template <class T, class B>
  void setPaySelector(T* target, void (B::*selector)(int)) {
    setPaySelector({target, selector});
  }
  template <class T, class B>
  void setRoomCallback(T* target, void (B::*selector)(int)) {
    setRoomCallback({target, selector});
  }
  template <class T, class B>
  void setChatSelector(T* target, void (B::*selector)(int)) {
    setChatSelector({target, selector});
  }
  template <class T, class B>
  void setRoomSelector(T* target, void (B::*selector)(int)) {
    setRoomSelector({target, selector});
  }
  template <class T, class B>
  void setNumInputSelector(T* target, void (B::*selector)(int)) {
    setNumInputSelector({target, selector});
  }
  void globalNoticeRoom(int value);
  void noticeNumChanged(int value);
  void noticeChatHasChange(const char* text);

  // Every HTTP API reply (ModelReplies.cpp).
  void dealTotalHttpResponseData(const engine::HttpResponse& response);

  // The login (ModelLogin.cpp).
  void initLoginPackets(Json::Value& reply);

  // Reply caches and the server-data look-up (ModelCaches.cpp, ModelLookUp.cpp).
  void updateCacheInfo(Json::Value& reply, int kind);
  void loadCacheInfo(int kind);
  void startLoadCache(float dt);
  void startServerDataLookUp();
  void dealServerDataLookUp(float dt);
  void parseHttpGoodConfig(Json::Value& reply, bool fromCache);
  void updateCfgCacheFile();
  void dealCfgFileContent();
  void updateHostCacheInfo(Json::Value& reply);
  void reSendHttpData(float dt);

  // Configuration and venues (ModelConfig.cpp, ModelVenues.cpp).
  void parseHttpZjhConfig(Json::Value& reply, bool fromCache);
  void parseHttpRoomConfig(Json::Value& reply, bool fromCache);

  // The loudspeaker connection (ModelLoudspeakerLink.cpp, ModelLoudspeakerMessages.cpp).
  void startHeartBeat();
  /// Mode 0 the first host, 1 the next; `kLabaReconnectInPlace` the place already set.
  void startLabelTcpConn(int mode);
  static constexpr int kLabaReconnectInPlace = -1;
  /// `startLabelTcpConn` as the reconnect schedules it.
  void reconnectLaba(float dt);
  void delayToConnLaba(float dt);
  void getData(float dt);
  void handler_cmd(JPacket& packet);
  void handler_cmd(const Json::Value& message);
  void sendLaba(std::string text);
  void dealHeartPacket();
  void updateUserMsg(JPacket& packet);
  void updateUserMsg(const Json::Value& message);

  // Money and relief grants (ModelMoney.cpp, ModelRelief.cpp).
  void setCommonMoney(long long value);
  bool checkNoMoney(int minimum, int, int, bool);
  void checkAddMoney();
  void checkAddThreeMoney(int minimum);
  void checkAddNewMoney();
  void bruptOutCallback(int code);
  void checkAddMoneyDialogCallBack(int code);
  void listenerAddMoney(float dt);
  void delayShowRewadGold();
  void moneyNotOkCallback(int code);
  void showBrokenInScene(int packPrice);
  void brokenCallBack(int tag);
  void showAddEffect(engine::Node* layer);
  void showEffect(engine::Node* node, int index);
  /// The kind of `showSomeAdd` that shows gold.
  static constexpr int kShowGold = 2;
  void showSomeAdd(int kind, int amount);
  void removeSprite(engine::Node* node);
  void showCoinEffect(engine::Node* node);
  void fastPlay();
  void updateMoneyInRoom();
  void updateMoneyInAllKillRoom();
  void updateMoneyInRedBlackRoom();

  // Purchases and pay results (ModelPurchases.cpp, ModelPayOrder.cpp).
  void requestNormalCZ(std::string goodsId, int price);
  void requestNewCZAndCallBack(int kind, engine::Callback<void(int)> slot);
  template <class T, class B>
  void requestNewCZAndCallBack(int kind, T* target, void (B::*selector)(int)) {
    requestNewCZAndCallBack(kind, {target, selector});
  }
  void payModeCallback();
  void payResultCheck();
  void czCallback(int code);
  void thirdNoticePay(std::string text);
  void checkPayResult(int code);
  void listerCZResult(float dt);
  void reportPayUserMsg();
  void reportTheAppleResult(std::string receipt);
  void closeFirstCharge();
  void showExpBag();
  void checkWxInstalled();

  // Scenes, resume, deep link, activities and web pages (ModelScenes.cpp, ModelActivities.cpp, ModelWebPages.cpp).
  static void replaceSceneToHall();
  static void restartGame();
  void signCallback(int code);
  void alertQuitCallback(int code);
  void quitGameDelay(float dt);
  void quitCallback(int code);
  void GameResum();
  void listnerGameResum(float dt);
  void GameOnBackGround();
  void closeActivityPage();
  void applicationBecomePause();
  void closeLoading();
  void removeWebPage();
  void initDeepLinkData(const char* json);
  void delayinitDeepLinkData(float dt);
  void jumpToGame(const char* key, const char* value);
  void showActivityInHtml(bool fromLogin);
  void showActivityCallback(int code);
  void showActInHtml();
  void showAboutInHtml();
  void showLotteryHelpInHtml();
  void showAllRoomHelpInHtmlByType(int type);
  void showHelpInHtml();
  void showPrivateInHtml();
  void showLicenseInHtml();
  void showServiceProtocolInHtml();

  // Periodic checks and small services (ModelChecks.cpp, ModelMail.cpp).
  void startSafePkgBeat();
  void stopSafePkgBeat();
  void doSafePkgBeat(float dt);
  void listenSafePkgBeatCallback(float dt);
  void checkSafePkgList();
  void delayCloseDialog();
  void closeLoadingDialog(float dt);
  void closeWifiDialog();
  void delaycloseWifiDialog(float dt);
  void reportBatteryTemp();
  int getEmailUnReadNum();
  void setUnReadMailNum(int count);
  void startMailBeat();
  void stopMailBeat();
  void doMailBeat();
  void updateMail(float dt);
  void startLimitSale();
  void doLimitSale(float dt);
  void startLotteryTicket();

  // Texts, words, levels, avatars and names (ModelTexts.cpp).
  void initFileContent();
  std::string getChineseWord(int id);
  void parseNums2_1(char* out, long long amount);
  void initSensitiveWord();
  int containSensWord(std::string text);
  std::string getRightAvatar(std::string avatar, std::string shineAvatar);
  std::string getRightAvatar(Json::Value& player);
  void initGameName();
  void doHeartbeat(float dt);
  int getLevel(int experience);
  float getMyExpPercent();
  int getCurLvExp();
  int getCurLvExpMax();
  std::string getLevelString(int level);
  std::string getMyExpString();
  int getMoneyLevel(long long amount);
  std::string getMoneyString(long long amount);
  std::string getCurDelay();
  void readFromFile();
  void writeToFile();
  /// The alert of a login that the server no longer knows, unless such an alert is up already.
  void openReloginAlert();

 private:
  // The login's parts.
  void readAccount(engine::JsonView data);
  void readOpenSwitches(engine::JsonView open);
  void queueAutoActivities(engine::JsonView open);
  /// What follows the login's reads: the caches, the channels' reports and the forms the login asks for.
  void afterLogin(engine::JsonView data);
  // Loudspeaker.
  void addLabaLine(const std::string& sender, int lineSex, int lineVlevel, const std::string& text);
  void receiveInvitation(int roomId, const std::string& inviter);
  void creditPurchase(int group, const std::string& notice);
  // Relief and purchases.
  /// The relief text in an alert that confirms itself, and the grant asked for at once.
  void openReliefAlert();
  /// How the order is paid once the goods are known; `fromGoodsList` for a purchase of a goods kind.
  void startPayment(bool fromGoodsList);
  void handOrderToPayKit(engine::JsonView order);
  /// The names of the packages installed on the phone, to the server (the login's and the heartbeat's report).
  void reportInstalledPackages();
  // Activities and web pages.
  void continueActivityQueue();
  void actOnActivity(int action);
  void enterActivityVenue(const char* venueMember, int roomType);
  void showWebPage(const char* path, const char* style, const float* rectangle);

 protected:
  RQ_ZJHModel() = default;
  ~RQ_ZJHModel() override = default;

 private:
  /// The one alert of a re-login or a fatal notice: `reloginAlertUp` keeps a second from stacking on it.
  void openFatalAlert(const std::string& text, void (RQ_ZJHModel::*onResult)(int));
  /// What a reply with ret 0 changes beyond its slot.
  void applySuccessfulReply(int code, engine::JsonView data);
};
