#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/base/Json.h"
#include "sidegames/lottery/LotteryBetting.h"
#include "sidegames/lottery/LotteryPanels.h"
#include "sidegames/lottery/RQ_LotteryDataManager.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

/// The lottery's window over the running scene: the bet areas and controls, the jackpot, the drawn types, the
/// countdown with the cards of the draw and the last big winner. It attaches itself to the data manager, which
/// hands it every lottery message, and asks for the table, the history and the reward record as it opens. Closing
/// it lets the connection close after the manager's close delay.
class RQ_LotteryDialog : public kit::ModalLayer, public LotteryWindow {
 public:
  static constexpr int kZ = 100;
  static constexpr int kWidgetLevel = 150;
  static constexpr const char* kLayout = "shishicai_room/lottery_dialog_1.json";

  static RQ_LotteryDialog* create() { return engine::createWith<RQ_LotteryDialog>(); }
  /// What the halls' and rooms' lottery buttons do once the lottery is logged in: a window on the running scene,
  /// unless one is open. Null when none was added.
  static RQ_LotteryDialog* openOnRunningScene();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  void handler_lottery_cmd(JPacket& packet) override;
  void hideShiShiCai(bool);
  void showShiShiCai(bool) {}
  void updateTimeState(float dt);
  void send_request_tableInfo();
  void send_request_cardtype_list();
  void send_request_reward_record();

  void touchRuleBtnEvent();
  void touchBgEvent() { hideShiShiCai(false); }
  void xiazhuAreaCallback(int) {}
  int actionBtnCallback(int code) { return code; }
  void hideCallback() { removeAllChildren(); }
  /// The end of the movement that the two gold animations follow takes them away.
  void goldAnimListen(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

  bool bettingOpen() const { return bettingOpen_; }
  RQ_LotteryXiaZhuAreaLayer* areas() const { return areas_.get(); }
  RQ_LotteryXiaZhuAction* controls() const { return controls_.get(); }
  RQ_LotteryLastPlayer* lastWinner() const { return winner_.get(); }

 protected:
  void onBack() override;

 private:
  void initLotteryView();
  void closeTapped() { hideShiShiCai(false); }
  void helpTapped();
  void recordTapped();
  void machineEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

  void tableInfo(engine::JsonView message);
  void betAnswer(engine::JsonView message);
  void allBets(engine::JsonView message);
  void phaseChange(engine::JsonView message);
  void autoFollowAnswer(engine::JsonView message);
  void cancelAnswer(engine::JsonView message);
  void settlement(engine::JsonView message);
  void rewardRecord(engine::JsonView message);
  void typeHistory(engine::JsonView message);
  void tableState(engine::JsonView message);

  void showCards(engine::JsonView cardInfo);
  void showOwnStakes(engine::JsonView stakes);
  void takeLastBetsIfStaked(engine::JsonView stakes);
  void refreshJackpot(engine::JsonView message);
  void autoFollowRounds(int rounds);

  engine::RefPtr<RQ_LotteryXiaZhuAreaLayer> areas_;
  engine::RefPtr<RQ_LotteryCardListLayer> history_;
  engine::RefPtr<RQ_LotteryXiaZhuAction> controls_;
  engine::RefPtr<RQ_LotteryLastPlayer> winner_;
  engine::RefPtr<RQ_LotteryCaiChiLayer> jackpot_;
  engine::RefPtr<RQ_LotteryCardTimeLayer> cards_;
  engine::Armature* machine_ = nullptr;
  engine::WeakRef<engine::Armature> goldAnims_[2];
  bool bettingOpen_ = false;
};
