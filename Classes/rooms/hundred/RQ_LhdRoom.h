#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "rooms/hundred/BullSettlement.h"
#include "rooms/hundred/DragonTigerSettlement.h"
#include "rooms/hundred/DragonTigerViews.h"
#include "rooms/hundred/HundredRoom.h"
#include "rooms/hundred/HundredViews.h"

class RQ_LhdAction;
class RQ_LhdPlayers;
class RQ_LhdTip;
class RQ_LhdChat;

/// The dragon-tiger room: one banker against dragon, tiger and tie, eight rich seats and a crowd, on the shared
/// hundred-player scene. It adds the areas' multiples, the desk trend, the big-chip flag of its first table, and the
/// settlement's fixed time line: the cards, the result, the coins, the money and the reopened betting at 10.6 s.
class RQ_LhdRoom : public hundred::HundredRoom {
 public:
  static constexpr const char* kLayout = "longhuPk/longhu_pk_layer_1.json";
  static constexpr int kMenuTag = 2203;

  static engine::Scene* scene();
  /// What building the room decodes first, for the table loader to decode while it connects.
  static std::vector<std::string> firstPictures();
  static RQ_LhdRoom* create();
  RQ_LhdRoom();
  ~RQ_LhdRoom() override;

  bool init() override;

  // What no path of the room calls; each does what its name says.
  void closeDialog();
  void cancelCallbackAlert();
  void alertCallback(int);
  void handler_server_baozhuang(JPacket&);
  void showBoxCallBack();
  void stopJiangchiAnim(float);
  void testAnim();
  // The settlement's effects of the four-area room, one by one, from the kept round.
  void showBestWinPlayer(float) { HundredRoom::showBestWinPlayer(); }
  void showBaozhuang(float);
  void showGoldToBet(float);
  void showGoldToSeat(float);
  void showGoldFromJiangToSeat(float);
  void showGoldToBanker(float);
  void sendXianCoinEffect(int seat, int area, int64_t amount);
  int getBankerNum() const;
  void tabCallBack(int x);
  void helpCallBack() { actionCallBack(hundred::kMenuHelp); }
  void shopCallBack() { actionCallBack(hundred::kMenuQuickBuy); }
  void listenLotteryConn(float dt) { openLottery(dt); }
  // These show nothing.
  void changeState(float) {}
  void chatCloseCallBack() {}
  void showPlayerCallBack() {}
  void playWinAnim(float) {}
  void delayToTickTuhaoOut(float) {}

  int bigChipFlag() const { return bigChip_; }
  RQ_LhdTip* tips() const { return tip_.get(); }

 private:
  using Views = hundred::ViewsOf<RQ_LhdPlayers, RQ_LhdTip, RQ_LhdAction, RQ_LhdChat>;

  void onTableInfo(engine::JsonView m, int state, float countdown) override;
  void onPhase(int) override {}
  std::vector<hundred::TimedStep<std::function<void()>>> planSettlement(engine::JsonView cards,
                                                                        engine::JsonView end) override;
  void onTrend(engine::JsonView m) override;
  bool trendHeld() const override;

  // The settlement's steps (LhdRoomEnd.cpp).
  void runStep(hundred::dragon_tiger::EndStep step);
  void startShowCards();
  void playResultSound();
  void updateDeskTrend();
  void showFailAreaCoinToZhuang();
  void showZhuangCoinToWinArea();
  void showWinGoldToSeat();
  void updateJieSuanPlayerMoney();
  void game_end();
  /// The kept round's areas as the four-area room's hands: the winners beat the banker, the losers did not.
  std::vector<ShowCardModel> areaHands() const;
  /// Where the round's winning seats sit.
  std::vector<engine::Vec2> winnerPoints() const;

  engine::RefPtr<RQ_LhdAction> action_;
  engine::RefPtr<RQ_LhdPlayers> players_;
  engine::RefPtr<RQ_LhdTip> tip_;
  engine::RefPtr<RQ_LhdChat> chat_;
  std::unique_ptr<Views> viewSet_;
  std::unique_ptr<hundred::DragonTigerTable> dtViews_;
  bool firstTable_ = true;
  int bigChip_ = 0;
  hundred::dragon_tiger::SettlementPlan plan_;
};
