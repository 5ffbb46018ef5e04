#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "net/socket/JPacket.h"
#include "rooms/common/RoomPump.h"
#include "rooms/hundred/AutoMode.h"
#include "rooms/hundred/BullSettlement.h"
#include "rooms/hundred/HundredTable.h"
#include "rooms/hundred/RoundGate.h"
#include "rooms/hundred/SeatRecords.h"

class RQ_AllKillAction;
class RQ_AllKillPlayers;
class RQ_AllKillCard;
class RQ_AllKillTip;
class RQ_AllKillChat;
class RQ_AllKillBanker;
class RQ_AllKillTrend;

/// The hundred-player bull room: one banker against four areas, eight rich seats and a crowd. From the table loader
/// on it owns the room connection, follows the server's rounds, turns taps on its four views into requests, and
/// plays each round's end on a time line. It also hosts the red packet and the automatic mode of a rich seat.
class RQ_BRZjhRoom : public engine::Layer, public rooms::PumpOwner {
 public:
  static constexpr const char* kLayout = "brzjh_room/game_allkill_1.json";
  static constexpr int kBankerDialogTag = 1157;
  static constexpr int kMarqueeTag = 1000;
  static constexpr int kWorldChatTag = 1001;

  static engine::Scene* scene();
  static RQ_BRZjhRoom* create();
  RQ_BRZjhRoom();
  ~RQ_BRZjhRoom() override;

  bool init() override;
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

  // The views' and dialogs' results.
  void actionCallback(int code);
  void playerCallback(int code);
  void actionCallBack(int code);
  void bankerCallBack(int code);
  void talkCallBack(int);
  void fastBuyCallBack(int result);
  void closeTrendCallBack(int);
  void updateSeatMoney(int seat, int64_t money);

  // Timers.
  void updateUserInfo(float dt);
  void updateAutoAdInfo();
  void observerRewardServerInfo(float dt);
  void hideHongBao(float dt);
  /// The lottery window, once the lottery is logged in.
  void openLottery(float dt);

  // What the tests and the driver read.
  const hundred::RoundFlags& round() const { return flags_; }
  bool onRichSeat() const { return seats_.onRichSeat(); }
  int64_t chipAmount() const { return chipAmount_; }
  RQ_AllKillTip* tips() const { return tip_.get(); }
  RQ_AllKillChat* chatStrip() const { return chat_.get(); }
  RQ_AllKillPlayers* seatsView() const { return players_.get(); }
  const rooms::RoomPump& pump() const { return pump_; }
  int roundsEnded() const { return roundsEnded_; }

 private:
  // rooms::PumpOwner
  void resync() override;
  void giveUp() override { exitCallBack(1); }
  void setPolling(bool polling) override;
  engine::Callback<void(int)> reconnectAlertResult() override { return {this, &RQ_BRZjhRoom::alertConnCallback}; }
  void beforeWatchdogReconnect() override;

  static Json::Value request(int cmd);
  static void send(const Json::Value& message);
  static void sendOnLoudspeaker(int cmd);
  Json::Value sessionRequest(int cmd) const;

  // Messages.
  void onOwnInfo(engine::JsonView m);
  void onRichSeats(engine::JsonView m);
  void onTableInfo(engine::JsonView m);
  void onTableBanker(engine::JsonView banker);
  void onBankerList(engine::JsonView m);
  void onBankerChanged(engine::JsonView m);
  void onLeaveBankerReply(engine::JsonView m);
  void onBetReply(engine::JsonView m);
  void onBetBroadcast(engine::JsonView m);
  void onSitReply(engine::JsonView m);
  void onRoundState(engine::JsonView m);
  void onShowCards(JPacket& packet);
  void onChatLine(engine::JsonView m);
  void onTrend(engine::JsonView m);
  void onRepeated(engine::JsonView m);
  void onRedPacket(engine::JsonView m);
  void onRedPacketOpened(engine::JsonView m);
  void onLoginReply(engine::JsonView m);
  void authAlertCallback(int);
  void startClockNextFrame();
  void refreshBankerDialog();
  void bankerButtonsFollow();
  void setOwnGold(int64_t gold);

  // Taps.
  void bet(int area);
  void betEffect(int area, int64_t amount);
  void repeatBet();
  void tapRichSeat(int seat);
  void openBankerDialog();
  void askTrend();
  void setBetDownMoney(int code);
  void openBetReward();
  void tapRedPacket(engine::Widget* sender, engine::Widget::TouchEventType type);

  // The round's end (BullRoomEnd.cpp).
  void onGameEnd(JPacket& packet);
  void runStep(const hundred::bull::TimedStep& step);
  void showCard();
  void showBaozhuang();
  void showGoldToBanker();
  void showGoldToBet();
  void showGoldToSeat();
  void showGoldFromJiangToSeat();
  void showBestWinPlayer();
  void game_end();
  engine::Vec2 targetPoint(int target) const;
  void pulseJackpot();

  engine::Widget* layout_ = nullptr;
  engine::RefPtr<RQ_AllKillAction> action_;
  engine::RefPtr<RQ_AllKillPlayers> players_;
  engine::RefPtr<RQ_AllKillCard> cards_;
  engine::RefPtr<RQ_AllKillTip> tip_;
  engine::RefPtr<RQ_AllKillChat> chat_;

  rooms::RoomPump pump_;
  hundred::SeatRecords seats_;
  hundred::BetMemory betMemory_;
  hundred::RoundFlags flags_;
  hundred::AutoSettings autoSettings_;
  bool hasBet_ = false;
  bool autoBetPlaced_ = false;
  int selectedChip_ = -1;
  int64_t chipAmount_ = 0;
  std::vector<int64_t> chipTable_;
  int lastBetArea_ = 0;
  int64_t richSeatMinimum_ = 0;
  bool redPacketTaken_ = true;
  int autoTick_ = 0;
  int state_ = 0;
  float countdown_ = 0;
  bool left_ = false;
  bool rewardPolling_ = false;
  int roundsEnded_ = 0;

  // The round's end.
  hundred::bull::SettlementPlan plan_;
  std::size_t showIndex_ = 0;
  Json::Value end_;
};
