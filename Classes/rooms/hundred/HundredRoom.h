#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "rooms/common/RoomPump.h"
#include "rooms/hundred/HundredTable.h"
#include "rooms/hundred/HundredViews.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/RoundGate.h"
#include "rooms/hundred/SeatRecords.h"
#include "rooms/hundred/Timeline.h"

class RQ_PlayerModel;
namespace rooms {
struct CardMessages;
}

namespace hundred {

/// The dialogs a room opens beside its views: each room's own, or those of another room that it shares.
class RoomDialogs {
 public:
  static constexpr int kBankerTag = 1157;

  virtual ~RoomDialogs() = default;
  virtual void openMenu(engine::Callback<void(int)> onCode) = 0;
  virtual void openChatPanel(engine::Node* room) = 0;
  /// The banker queue under `kBankerTag` on the running scene, unless one is open.
  virtual void openBanker(bool running, engine::Callback<void(int)> onCode) = 0;
  /// The open banker queue, if any: the round's state and the list again, and the button of the user's bank.
  virtual void refreshBanker(bool running) = 0;
  virtual void bankerButton(int state) = 0;
  virtual void closeBanker() = 0;
  virtual void openTrend(engine::Callback<void(int)> onClose) = 0;
  virtual void openJackpot(Json::Value& info) = 0;
  virtual void refreshJackpot(Json::Value& info) = 0;
  virtual void openBetReward() = 0;
  virtual void openWinners() = 0;
  virtual bool trendOpen() const = 0;
};

/// The scene of a hundred-player room, whichever its game: from the table loader on it owns the room connection,
/// keeps the seat records, the round's flags and the bet memory, and answers every message that the rooms share —
/// own info, seats, sitting, bets and their broadcasts, repeat, chat and faces, the banker desk, the red packet, the
/// automatic mode, the reward tiers and leaving — through the room's rules row and its views. A game adds its table
/// information, its round states and its settlement, planned as timed steps that one runner plays.
class HundredRoom : public engine::Layer, public rooms::PumpOwner {
 public:
  static constexpr int kMarqueeTag = 1000;
  static constexpr int kWorldChatTag = 1001;

  ~HundredRoom() override;

  /// What building a room decodes first: the cards' sheet, the sheets that every room shares, the room's own sheets
  /// and `pictures`, to be decoded ahead while the room's connection is made.
  static std::vector<std::string> firstPictures(std::span<const char* const> sheets,
                                                std::span<const char* const> pictures);

  void onEnter() override;
  void onExit() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }
  void ccTouchMoved(engine::Touch*) override {}
  void ccTouchEnded(engine::Touch*) override {}
  void keyBackClicked() override;
  void keyMenuClicked() override {}

  // The connection.
  void updateGame(float dt);
  void loginGame() override;
  void handler_cmd(JPacket& packet) override;
  void netError(int kind) { pump_.netError(kind); }
  void alertConnCallback(int result) { pump_.alertResult(result); }
  void observerRoomUpdateState(int run);
  void exitCallBack(int flag);
  /// The leave message alone.
  void noticeExit();

  // The views' and dialogs' results.
  void actionCallback(int code);
  void actionCallBack(int code);
  void playerCallback(int code);
  void bankerCallBack(int code);
  void talkCallBack(int);
  void fastBuyCallBack(int result);
  /// Gold to buy: the room's charge event, or the quick buy.
  void buyGold();
  void closeTrendCallBack(int) {}
  void updateSeatMoney(int seat, int64_t money);
  void setBetDownMoney(int code);
  void willAskRoleCallBack();

  // Timers.
  void updateUserInfo(float dt);
  void updateAutoAdInfo();
  void observerRewardServerInfo(float dt);
  void showHongBao(float seconds);
  void hideHongBao(float dt);
  /// The lottery window, once the lottery is logged in.
  void openLottery(float dt);

  // What the tests and the driver read.
  const RoomRules& rules() const { return rules_; }
  const RoundFlags& round() const { return flags_; }
  bool onRichSeat() const { return onRichSeat_; }
  int64_t chipAmount() const { return chipAmount_; }
  const rooms::RoomPump& pump() const { return pump_; }
  int roundsEnded() const { return roundsEnded_; }
  SeatRecords& records() { return seats_; }
  const BetMemory& betMemory() const { return betMemory_; }

 protected:
  HundredRoom(const RoomRules& rules, HundredTable& table, const rooms::CardMessages& card);

  /// The layer, the shared sheets and the room's own, the model's room state, the layout with its red packet and
  /// loudspeaker bar, and the timers; the room then builds its views on the layout and hands them in. The first
  /// pictures (`firstPictures` of `sheets` and `pictures`) and those that the layout names all start decoding at once,
  /// so that what the table loader did not decode ahead is decoded side by side, whichever call of the building asks
  /// for it first.
  bool initRoom(const char* name, const char* layoutFile, std::span<const char* const> sheets,
                std::span<const char* const> pictures, float marqueeY);
  void setViews(RoomViews views, std::unique_ptr<RoomDialogs> dialogs, engine::Node* tipNode);
  engine::Widget* layout() const { return layout_; }

  // What each game adds.
  /// The game's keys of the table information, after the shared ones, in the given state.
  virtual void onTableInfo(engine::JsonView m, int state, float countdown) = 0;
  /// The game's part of a round-state broadcast, after the flags and the shared views.
  virtual void onPhase(int state) = 0;
  /// The settlement of the round from the kept cards and the game end, as steps for the runner.
  virtual std::vector<TimedStep<std::function<void()>>> planSettlement(engine::JsonView cards,
                                                                       engine::JsonView end) = 0;
  /// The trend list of the trend reply.
  virtual void onTrend(engine::JsonView m) = 0;
  /// Whether the trend is held already.
  virtual bool trendHeld() const = 0;
  /// Whether the others' bets show now; some rooms wait a moment into the betting.
  virtual bool showsBetBroadcasts() const { return flags_.resultShown; }

  // Requests.
  void send_request_down_bet(int64_t money, int area);
  void send_request_go_tuhao(int seat);
  void send_request_up_banker(int64_t stake);
  void send_request_repeat_xiazhu_bet();
  void send_request_banker_players();
  void send_request_down_banker();
  void send_reset_banker_account();
  void send_request_reward_info();
  void send_request_trend_info();

  // For the games.
  Json::Value request(Msg kind) const;
  static void send(const Json::Value& message);
  void sendLoudspeaker(Msg kind) const;
  void askTrend();
  void setOwnGold(int64_t gold);
  /// The round's end that every game shares: the marks cleared, the flags and the watch re-armed.
  void finishRound();
  /// The least of a round's end, for a room whose rest reopens the table: the automatic bet re-armed and the round
  /// counted.
  void closeRound();
  /// The auto-bet switch where the room keeps it: the model's, unless the room's table holds its own.
  virtual int& autoBetSwitch();
  /// The model's own seat key for the user on this seat.
  int ownSeatKey(int seat) const { return rules_.fixedOwnSeatKey >= 0 ? rules_.fixedOwnSeatKey : seat; }
  /// The gold toast of a won round, for any gold won.
  static void toastWin(int64_t won);
  /// The won gold counted for the achievements.
  static void countWin(int64_t won);
  /// The round's best winner over the table, when the game end names one.
  void showBestWinPlayer();
  /// The banker's stake after the round, from the game end, on his panel and in the model.
  void showEndBankerStake();
  /// Every seat's gold after the round and the user's own, from the game end.
  void showEndSeatMoney();
  void pulseJackpot();
  void startClockNextFrame();
  static void toast(const std::string& text, int seconds);
  const Json::Value& gameEnd() const { return mEndPacket; }
  int state() const { return state_all; }
  float countdown() const { return cd_all; }
  bool trendWindowOpen() const { return dialogs_->trendOpen(); }
  /// Whether the open old chat window keeps the trend and the winners board shut in this room.
  bool chatWindowBlocks() const;

  const RoomRules& rules_;
  HundredTable& table_;
  RoomViews views_;
  RoundFlags flags_;
  SeatRecords seats_;
  BetMemory betMemory_;
  bool hasBet_ = false;
  bool onRichSeat_ = false;  // set by the sit reply before the seat list says which seat
  bool autoBetPlaced_ = false;

 private:
  // rooms::PumpOwner
  void resync() override;
  void giveUp() override { exitCallBack(1); }
  void setPolling(bool polling) override;
  engine::Callback<void(int)> reconnectAlertResult() override { return {this, &HundredRoom::alertConnCallback}; }
  void beforeWatchdogReconnect() override;

  Json::Value sessionRequest(Msg kind) const;
  /// The chip buttons' values of the table information for the user's gold.
  std::vector<int64_t> chipButtons(engine::JsonView table, int64_t gold) const;
  void dispatch(Msg kind, JPacket& packet);

  // Messages.
  void handler_server_playerinfo(engine::JsonView m);
  void handler_server_richaseainfo(engine::JsonView m);
  void handler_server_tableinfo(engine::JsonView m);
  void onTableBanker(engine::JsonView banker);
  void applyBanker(bool own);
  void handler_server_noseatinfo(engine::JsonView m);
  void handler_server_applylist(engine::JsonView m);
  void handler_server_shangzhuang(engine::JsonView m);
  void handler_server_xiazhuang_result(engine::JsonView m);
  /// The queue and banker messages that follow carry the outcome of an application.
  void handler_server_applybanker(engine::JsonView) {}
  void handler_server_reset_banker_money(engine::JsonView m);
  void handler_server_xiazhu(engine::JsonView m);
  void handler_server_xiazhu_bc(engine::JsonView m);
  void handler_server_seat_result(engine::JsonView m);
  void handler_server_tick_tuhao(engine::JsonView m);
  void handler_server_state_bc(engine::JsonView m);
  void handler_server_show_cards(JPacket& packet);
  void handler_server_game_end(JPacket& packet);
  void handler_server_talk_info(engine::JsonView m);
  void handler_server_bigface_uc(engine::JsonView m);
  void handler_server_bigface_bc(engine::JsonView m);
  void handler_server_repeat_xiazhu_bc(engine::JsonView m);
  void handler_server_product_hongbao(engine::JsonView m);
  void handler_server_get_hongbao_return(engine::JsonView m);
  void handler_server_jian_quan(engine::JsonView m);
  void handler_server_rewardnotify_uc(engine::JsonView m);
  void handler_server_send_chat_result(engine::JsonView m);
  void handler_server_no_talk_result(engine::JsonView m);
  void handler_server_expresion_info(engine::JsonView m);
  void handler_server_reward_info(engine::JsonView m);
  void handler_server_trend_info(engine::JsonView m);
  void handler_server_baozhuang_bc();
  void handler_server_tick_people(engine::JsonView m);
  void authAlertCallback(int);
  void bankerButtonsFollow();

  // Taps.
  /// What a chip's flight follows: a tap on an area, the automatic bet or a repeat.
  enum class CoinFrom { Tap, Auto, Repeat };
  void bet(int area);
  void betEffect(int area, int64_t amount, CoinFrom from);
  void repeatBet();
  void tapRichSeat(int seat);
  void openBankerCard();
  /// The reward tiers, asked for from the menu or from the bar, each with its busy indicator.
  void openBetReward(bool fromMenu);
  void openBank();
  void touchHongBaoEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

  const rooms::CardMessages& card_;
  engine::Widget* layout_ = nullptr;
  std::unique_ptr<RoomDialogs> dialogs_;
  engine::Node* tipNode_ = nullptr;
  rooms::RoomPump pump_;
  int selectedChip_ = -1;
  int64_t chipAmount_ = 0;
  std::vector<int64_t> chipTable_;
  int lastBetArea_ = 0;
  int64_t richSeatMinimum_ = 0;
  bool redPacketTaken_ = true;
  int autoTick_ = 0;
  // The last round state and its countdown in seconds, and the last game-end message.
  int state_all = 0;
  float cd_all = 0;
  bool left_ = false;
  bool rewardPolling_ = false;
  int roundsEnded_ = 0;
  Json::Value mEndPacket;
};

}  // namespace hundred
