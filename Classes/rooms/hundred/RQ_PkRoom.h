#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/HundredViews.h"
#include "rooms/hundred/RedBlackSettlement.h"
#include "rooms/hundred/RedBlackViews.h"

class RQ_PkRoomAction;
class RQ_PkRoomCard;
class RQ_PkRoomChat;
class RQ_PkRoomInfo;
class RQ_PkRoomPlayers;
class RQ_PkRoomTip;

/// The red-black room: red, black and the lucky strike against the house, six rich seats and a crowd, on the
/// shared hundred-player scene. It adds the lucky multiples and the result strip of its table, the three states
/// with a rest that reopens the betting, the two hands and the settlement's time line, which a red or a black win
/// lengthens. It answers no heartbeat, asks before leaving once the user has bet, and buys gold through its charge
/// event. No hall opens it.
class RQ_PkRoom : public hundred::HundredRoom {
 public:
  static engine::Scene* scene();
  static RQ_PkRoom* create();
  RQ_PkRoom();
  ~RQ_PkRoom() override;

  bool init() override;
  void onExit() override;

  void listenLotteryConn(float dt) { openLottery(dt); }
  void shopCallback() { buyGold(); }
  void updateTipCardZorder(float);
  /// The second of the round: the countdown, the state on the info panel and the lottery button.
  void updateRoundSecond(float);

  bool betBroadcastsShown() const { return betsShown_; }
  int luckyResult() const { return luckyResult_; }
  RQ_PkRoomTip* tips() const { return tip_.get(); }

 private:
  using Views = hundred::ViewsOf<RQ_PkRoomPlayers, RQ_PkRoomTip, RQ_PkRoomAction, RQ_PkRoomChat>;
  class Tips;
  class Look;

  void onTableInfo(engine::JsonView m, int state, float countdown) override;
  void onPhase(int state) override;
  std::vector<hundred::TimedStep<std::function<void()>>> planSettlement(engine::JsonView cards,
                                                                        engine::JsonView end) override;
  void onTrend(engine::JsonView m) override;
  bool trendHeld() const override { return false; }
  int& autoBetSwitch() override;
  bool showsBetBroadcasts() const override { return betsShown_ && flags_.resultShown; }

  void showTableHands(engine::JsonView m);

  // The settlement's steps (PkRoomEnd.cpp).
  void runStep(hundred::red_black::EndStep step);
  void startShowCards();
  void showWinEffect();
  void updateTableTrend();
  void showGoldToWinSeat();
  void showWinNumEffect();
  void updateGameEndInfo();

  engine::RefPtr<RQ_PkRoomAction> action_;
  engine::RefPtr<RQ_PkRoomPlayers> players_;
  engine::RefPtr<RQ_PkRoomCard> cards_;
  engine::RefPtr<RQ_PkRoomTip> tip_;
  engine::RefPtr<RQ_PkRoomInfo> info_;
  engine::RefPtr<RQ_PkRoomChat> chat_;
  std::unique_ptr<Views> viewSet_;
  std::unique_ptr<hundred::RoomTips> tips_;
  std::unique_ptr<hundred::RedBlackTable> look_;
  bool betsShown_ = true;
  int luckyResult_ = 1;
  hundred::red_black::SettlementPlan plan_;
};
