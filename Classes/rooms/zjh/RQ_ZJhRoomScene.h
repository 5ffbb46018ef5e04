#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/director/PicturesAhead.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "rooms/common/ChargeRules.h"
#include "rooms/common/RoomPump.h"

class RQ_ZjhRoomTable;
class RQ_ZjhRoomRaise;
class RQ_ZjhRoomAction;
class RQ_ZjhRoomPlayerAndCard;
class RQ_ZjhRoomTip;
class RQ_FreeJiaZhuLayer;
class RQ_ZjhRoomDataManager;
class RQ_PlayerModel;
class RQ_RoomModel;

namespace engine {
class WidgetLayer;
}

/// The ZJH table: one layer in its own scene, built from the room layout with its five views. From the table
/// loader on it owns the room connection (RoomPump), plays each hand as the server's messages direct it, turns the
/// player's buttons into requests, and keeps his gold up to date, with the charge offers that follow a shortage.
class RQ_ZJhRoomScene : public engine::Layer, public rooms::PumpOwner {
 public:
  static constexpr const char* kLayout = "zjh_room/zjh_room_layout_1.json";
  static constexpr int kMarqueeTag = 1000;
  static constexpr int kWorldChatTag = 1001;

  static engine::Scene* scene();
  /// The pictures the room decodes as it is built, largest first: to be decoded ahead while its table is asked for.
  static std::vector<std::string> firstPictures();
  /// Its sheets and layout, ahead of `scene` (`rooms::prepareRoom`).
  static engine::Preparation prepare();
  static RQ_ZJhRoomScene* create();
  RQ_ZJhRoomScene();
  ~RQ_ZJhRoomScene() override;

  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch* touch) override;
  void ccTouchMoved(engine::Touch*) override {}
  void ccTouchEnded(engine::Touch*) override {}
  void keyBackClicked() override;
  void keyMenuClicked() override {}

  // The connection.
  void updateGame(float dt);
  void loginGame() override;
  void handler_cmd(JPacket& packet) override;
  void handler_server_heart(JPacket& packet);
  void dealHeartPacket();
  void netError(int kind);
  void alertConnCallback(int result);
  void observerRoomUpdateState(int run);
  void exitGame();
  /// Closes the player card and the room menu before the scene goes.
  void closeDialog();
  void exitCallBack(int result);
  void send_enter_pk_roomInfo();
  void send_quit_pk_roomInfo();

  // The hand.
  void handler_server_table_info_uc(JPacket& packet);
  void handler_server_game_start_bc(JPacket& packet);
  void handler_server_next_bet_bc(JPacket& packet);
  void handler_server_bet_succ_bc(JPacket& packet);
  void handler_server_bet_succ_uc(JPacket& packet);
  void handler_server_bet_err_uc(JPacket&) {}
  void handler_server_game_end_bc(JPacket& packet);
  void handler_server_game_preready_bc(JPacket&) {}
  void handler_server_show_card(JPacket& packet);
  void handler_server_jinagchi_list(JPacket&) {}

  // Seats, notices and chat.
  void handler_server_login_succ_bc(JPacket& packet);
  void handler_server_login_err_uc(JPacket& packet);
  void handler_server_logout_succ_bc(JPacket& packet);
  void handler_server_chat_bc(JPacket& packet);
  void handler_server_face_bc(JPacket& packet);
  void handler_server_bigface_bc(JPacket& packet);
  void handler_server_notify_jiangchi(JPacket& packet);
  void handler_server_notify_ready(JPacket& packet);
  void handler_server_notify_ready_result_bc(JPacket& packet);
  void handler_server_show_toast_serverInfo(JPacket& packet);
  void handler_server_pk_change_rome(JPacket& packet);
  void changeRoomCallback(int result);
  void authAlertCallback(int result);
  void dealReadyLogic();

  // The player's actions.
  void zjhRoomActionCallBack(int code);
  void zjhRoomCardPlayerCallBack(int code);
  void raiseCallBack(int64_t amount);
  void compareCallBack(int pos);
  void freeJiaZhuCallback(int result);
  void timeoutCallback(int);
  void listerCallAll(float dt);
  void blindModeCallback(int result);
  /// The blind-round count of the older lottery: -1 clears it; else one more while the player has not looked.
  void checkNoSeeCard(int n);

  // The table and the money.
  void updateClientUserMoney(float dt);
  void updateFromBuyMoney(int);
  void talkCallBack(int);
  void resetGame();
  void resetPlayer();
  void syncPlayerInfo();
  void initRaise();
  void dealPay(float delay);
  void dealNoMoney(float dt);
  void dealEvent(int, int event);
  void chargeCallBack(int result);
  rooms::ChargeHooks chargeHooks();
  void dealGetout();
  void dealPassiveNoMoney();
  /// The ready button with too little gold for the venue or the last ante: the venue's charge check.
  void dealReadyShort();
  bool dealSwichNoMoney();

  // Seats.
  bool isMyPlayer(int seatId) const;
  int getPosBySeatid(int seatId) const;
  int getSeatidByPos(int pos) const;
  int getSexBySeatid(int seatId) const;
  bool isState(int state) const;

  /// The last game end and the last magic face, kept whole and read by later steps.
  static JPacket endJpacket;
  static JPacket bigFaceJpacket;

  // The views, for the pop-ups and tests that work beside them.
  RQ_ZjhRoomPlayerAndCard* seats() const { return seats_.get(); }
  RQ_ZjhRoomAction* actionBar() const { return action_.get(); }
  RQ_ZjhRoomTip* tips() const { return tip_.get(); }
  const rooms::RoomPump& pump() const { return pump_; }

 private:
  // rooms::PumpOwner
  void resync() override;
  void giveUp() override;
  void setPolling(bool polling) override;
  engine::Callback<void(int)> reconnectAlertResult() override;

  /// The venue record of the entered venue, or null when the venue list lacks it.
  static const RQ_RoomModel* enteredVenue();
  static void send(const Json::Value& message);
  static Json::Value request(int cmd);
  /// A request that names the player and his session: the money refresh and the resync.
  static Json::Value sessionRequest(int cmd);
  void sendBet(int action, Json::Value extra = Json::Value(Json::objectValue));
  void sendQuit();
  void setInHand(bool inHand);
  RQ_PlayerModel* ownRecord() const;
  int bettingCount() const;
  // The table information, step by step.
  void forgetHand();
  void readTableInfo(engine::JsonView info, int ownSeat);
  void resetTableViews();
  /// Seats the players of the table information; whether the own seat is in the running hand.
  bool restoreSeats(engine::JsonView players);
  void restoreSeatInHand(int seat, RQ_PlayerModel& record, engine::JsonView player);
  void applyFriendSettings(engine::JsonView info);
  void showWaitingState(bool ownInHand, bool company);
  // The game start.
  void beginHand();
  void readHandStart(engine::JsonView start);
  /// Takes every dealt seat's ante; the dealt seats in the message's order.
  std::vector<int> takeAntes(engine::JsonView seatIds);
  void dealCards(const std::vector<int>& dealt);
  // A seat's bet, by its action.
  void takeBetMoney(engine::JsonView bet, RQ_PlayerModel& record, int pos, int action);
  void otherCalled(const RQ_PlayerModel& record, int pos);
  void seatRaised(const RQ_PlayerModel& record, int pos, bool own);
  void seatsCompared(engine::JsonView bet, RQ_PlayerModel& record, int pos, int action);
  void otherLooked(engine::JsonView bet, RQ_PlayerModel& record, int pos);
  void seatFolded(engine::JsonView bet, RQ_PlayerModel& record, int pos, bool own);
  void seatWentAllIn(const RQ_PlayerModel& record, int pos);
  void fillSeat(RQ_PlayerModel& record, engine::JsonView player);
  void clearLeftSeat(int seat);
  /// The own seat was removed; its type says whether the table is rebuilt, left, or another room is offered.
  void ownSeatRemoved(engine::JsonView message);
  void showSeat(int seatId);
  void throwChips(int pos, int64_t amount, int times, bool sound);
  void updateTableLabels();
  void markOwnReady();
  void enterTurn();
  void countPendingHand();
  void handEnded();
  void floatWords();
  void countStatistics();
  // The action bar's buttons, one each.
  void ready();
  void fold();
  void look();
  void compare();
  void allIn();
  void call();
  void openRaise();
  /// Follow to the end was switched: a turn that it was playing gives the buttons back.
  void turnFollow();
  void leave();
  void openFreeRaise();
  void disableButtons(std::initializer_list<void (RQ_ZjhRoomAction::*)(bool)> buttons);
  void switchTable();
  void sendSwitch();
  void share();

  // The five views.
  engine::Widget* layout_ = nullptr;
  engine::RefPtr<RQ_ZjhRoomTable> table_;
  engine::RefPtr<RQ_ZjhRoomRaise> raise_;
  engine::RefPtr<RQ_ZjhRoomAction> action_;
  engine::RefPtr<RQ_ZjhRoomPlayerAndCard> seats_;
  engine::RefPtr<RQ_ZjhRoomTip> tip_;
  engine::WeakRef<RQ_FreeJiaZhuLayer> freeRaise_;

  // The connection.
  rooms::RoomPump pump_;
  bool leaveChosen_ = false;
  bool handPending_ = false;
  bool left_ = false;  // the room was left: nothing it asked for reaches it any more

  // The hand.
  bool ownReady_ = false;
  bool foldSent_ = false;
  bool foldedThisHand_ = false;
  bool allInMode_ = false;
  bool handStarted_ = false;
  bool dealing_ = false;
  int allInFlag_ = 0;
  int lookFlag_ = 0;
  int compareFlag_ = 0;
  int64_t lastAnte_ = -1;
  bool jackpotShown_ = false;
  int friendRoomId_ = 0;
  int roomOwner_ = 0;
  int blindOffer_ = 0;  // "cr_flag"
  int compareLoser_ = -1;
  float timeline_ = 0;

  // The turn.
  bool followOn_ = false;
  bool followArmed_ = false;
  bool followActing_ = false;

  // The table.
  bool chargeOfferOpen_ = false;
  bool switchAllowed_ = true;
  bool ownerLeft_ = false;
  int offeredVenue_ = 0;
  std::string offeredText_;
};
