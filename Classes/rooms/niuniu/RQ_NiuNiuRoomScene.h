#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/common/RoomPump.h"
#include "rooms/niuniu/NiuNiuFlow.h"
#include "rooms/niuniu/NiuNiuRestore.h"

class RQ_NiuNiuDataManager;
class RQ_NiuNiuAction;
class RQ_NiuNiuTip;
class RQ_NiuNiuInfo;
class RQ_NiuNiuPlayers;
class RQ_NiuNiuCards;
class RQ_PlayerModel;

/// The NiuNiu table: five seats, a banker chosen by grabbing, bets as multiples, five cards of which the player
/// arranges a bull before the hands open one by one and are settled. One layer in its own scene, built from the
/// room layout with its five panels. From the table loader on it owns the room connection (RoomPump), turns each
/// server message into changes of the table model and its views, and each touch into a request. The crazy-NiuNiu
/// table is the same room with the differences of its `RoomVariant`.
class RQ_NiuNiuRoomScene : public engine::Layer, public rooms::PumpOwner {
 public:
  static constexpr const char* kLayout = "nn_room/niuniu_room_1.json";
  static constexpr const char* kMusic = "Sound/niuniu/niuniu_bg.mp3";
  static constexpr int kMarqueeTag = 1000;
  static constexpr int kWorldChatTag = 1001;
  /// The device log of received messages, kept while the channel's debug-pay switch is on.
  static constexpr const char* kReceivedLog = "nnlog.txt";

  static engine::Scene* createScene();
  /// The pictures the room decodes as it is built, largest first: to be decoded ahead while its table is asked for.
  static std::vector<std::string> firstPictures();
  static RQ_NiuNiuRoomScene* create();
  ~RQ_NiuNiuRoomScene() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }
  void ccTouchMoved(engine::Touch*) override {}
  void ccTouchEnded(engine::Touch*) override {}
  void keyBackClicked() override;
  void keyMenuClicked() override {}

  // Callbacks of the panels, the marquee and the model.
  void actionCallback(int code);
  void infoCallback(int code);
  void playerCallback(int code);
  void tipCallBack(int code);
  void talkCallBack(int);
  void observerRoomUpdateState(int run);

  // The connection.
  void updateGame(float dt);
  void loginGame() override;
  void handler_cmd(JPacket& packet) override;
  void netError(int kind) { pump_.netError(kind); }
  void alertConnCallback(int result) { pump_.alertResult(result); }
  void dealHeartPacket() { pump_.watchdog(); }
  void exitCallBack(int result);

  // Requests.
  void send_request_tableinfo();
  void send_request_update_player_money(int = 0);
  void send_player_ready_request();
  void send_player_qiangzhuang_request(int index);
  void send_player_xiazhu_request(int multiple);
  void send_player_cardtype_request(int type);
  void dealSwitchRoomRequest();

  // Messages.
  void handler_server_playerinfo(engine::JsonView m);
  void handler_server_logout_suc_return(engine::JsonView m);
  void handler_server_tableinfo(engine::JsonView m);
  void handler_server_game_start(engine::JsonView m);
  void handler_server_notify_ready(engine::JsonView m);
  void handler_server_talk_info(engine::JsonView m);
  void handler_server_face_bc(engine::JsonView m);
  void handler_server_bigface_uc(engine::JsonView m);
  void handler_server_card_return(engine::JsonView m);
  void handler_server_qiangzhuang_info(engine::JsonView m);
  void handler_server_qiangzhuang_return(engine::JsonView m);
  void handler_server_broadcast_qiangzhuang_return(engine::JsonView m);
  void handler_server_server_bet_info(JPacket& packet);
  void handler_server_bet_return(engine::JsonView m);
  void handler_server_broadcast_xiaZhu(engine::JsonView m);
  void handler_server_broadcast_kaipai(engine::JsonView m);
  void handler_server_game_jiesuan(JPacket& packet);
  void handler_server_ready_bc(engine::JsonView m);
  void handler_server_broatcast_peipai_ok(engine::JsonView m);
  void handler_server_broadcast_enter_peipai(engine::JsonView m);
  void handler_server_qiangzhuang_beishu_uc(engine::JsonView m);
  void handler_server_notify_countdown_return(engine::JsonView m);
  void handler_server_cancel_countdown_return(engine::JsonView m);
  void handler_server_update_player_money_return(engine::JsonView m);

  // The course of a game.
  void updateUserInfo(float dt);
  void updateQiangZhuangState(float dt);
  void kaiPaiOneByOne(float dt);
  void updateClockProgress(float dt);
  void dealBestCardTip(float dt);
  void stopHeGuanAnim(float dt);
  void delayToShowClickView();

  // Money.
  void checkMoney();
  void dealEvent(int event);
  void chargeCallBack(int code);
  void dealGetout();
  bool dealSwichNoMoney() const;
  void shopCallback();

  // Seats.
  int getPosBySeatid(int seat) const;
  int getSeatidByPos(int pos) const;
  bool isMyPlayer(int seat) const;

  const niuniu::RoomVariant& variant() const { return variant_; }
  RQ_NiuNiuDataManager* table() const { return data_; }
  RQ_NiuNiuAction* actionBar() const { return action_.get(); }
  RQ_NiuNiuCards* cards() const { return cards_.get(); }
  RQ_NiuNiuInfo* info() const { return info_.get(); }
  RQ_NiuNiuPlayers* players() const { return players_.get(); }
  RQ_NiuNiuTip* tips() const { return tip_.get(); }
  const rooms::RoomPump& pump() const { return pump_; }
  /// The settlement's timed steps are under way: from 4040 to the reset of the game's end.
  bool settling() const { return settling_; }
  /// The banker roulette runs through the candidates.
  bool rouletteRunning() const { return isScheduled(&RQ_NiuNiuRoomScene::updateQiangZhuangState); }
  int ownBetMultiple() const { return ownBetMultiple_; }

 protected:
  RQ_NiuNiuRoomScene(const niuniu::RoomVariant& variant, RQ_NiuNiuDataManager* data);

 private:
  // rooms::PumpOwner
  void resync() override { send_request_tableinfo(); }
  void giveUp() override { exitCallBack(1); }
  void setPolling(bool polling) override;
  engine::Callback<void(int)> reconnectAlertResult() override;

  /// Lets go of the model's hooks, the connection and every timer and pending step: the room is gone.
  void leaveRoom();
  /// Stops the roulette, the opening, the arrangement clock, the best-card hint and the settlement's steps.
  void stopGameTimers();
  /// A progress line of the table information, also into the received-message log where the room keeps one.
  void tableInfoLog(const std::string& line) const;
  rooms::ChargeInputs chargeInputs() const;
  rooms::ChargeHooks chargeHooks();
  Json::Value request(int cmd) const;
  void send(const Json::Value& message) const;
  RQ_PlayerModel* seatModel(int seat) const;
  int sexOf(int seat) const;
  void fillSeat(RQ_PlayerModel& seat, engine::JsonView m);
  void showSeat(int seat);
  void alert(const std::string& text);
  void toast(const std::string& text);
  void changeState(int state, int seconds);
  /// The deal of the hidden cards to the seats taking part, once dealing is allowed.
  void dealCards();
  void playerQiangZhuangAnim(const std::vector<int>& candidates);
  void bankerChosen();
  void showBetButtonsIfBetting();
  void ownArranged();
  void claimBull();
  void claimNoBull();
  void replay(const niuniu::RestorePlan& plan);
  void replayStep(const niuniu::RestoreStep& step);
  void later(float seconds, void (RQ_NiuNiuRoomScene::*step)());
  void playFloatGoldLossAnim();
  void playFloatGoldWinAnim();
  void showWinnerAnim();
  void updatePlayerInfo();
  void resetGameEndInfo();
  void openArrangement();
  std::vector<int> sortedPositions() const;

  const niuniu::RoomVariant& variant_;
  RQ_NiuNiuDataManager* data_;
  rooms::RoomPump pump_;

  engine::Widget* layout_ = nullptr;
  engine::RefPtr<RQ_NiuNiuAction> action_;
  engine::RefPtr<RQ_NiuNiuTip> tip_;
  engine::RefPtr<RQ_NiuNiuInfo> info_;
  engine::RefPtr<RQ_NiuNiuPlayers> players_;
  engine::RefPtr<RQ_NiuNiuCards> cards_;

  int64_t tableMinimum_ = 0;
  bool resyncing_ = false;
  int openingIndex_ = 0;
  std::vector<int> candidates_;
  int passesToRun_ = 5, rouletteIndex_ = 0, rouletteSize_ = 0, passesDone_ = 0;
  int ownBetMultiple_ = 0;
  niuniu::SettlementView settled_;
  bool startAnimPlaying_ = false;
  bool dealAllowed_ = true;
  bool cardTapAllowed_ = true;
  bool settling_ = false;
  bool lost_ = false;  // the own seat took part and did not win the last game
  bool left_ = false;  // the room was left: nothing it asked for reaches it any more
};

/// The crazy-NiuNiu table.
class RQ_FKDNRoomScene : public RQ_NiuNiuRoomScene {
 public:
  static engine::Scene* createScene();
  static RQ_FKDNRoomScene* create();
  RQ_FKDNRoomScene();
};
