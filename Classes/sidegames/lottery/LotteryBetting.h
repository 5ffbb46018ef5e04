#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Armature;
enum class MovementEventType;
}  // namespace engine

/// The six bet areas of the lottery window, area i for bet id i: a tap bets the current chip while betting is
/// open and no auto-follow runs; each area shows its payout, the player's stake and everybody's.
class RQ_LotteryXiaZhuAreaLayer : public engine::Node {
 public:
  static constexpr int kFirstAreaTag = 1000;

  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    owner_ = {target, selector};
  }
  void callback(int code) const { owner_(code); }

  void initClientAndAreaInfo();
  void touchXiaZhuEvent(engine::Widget* sender);
  void send_request_bet(int betid);
  void updateAreaClientMoney(int area, int64_t amount);
  void updateAreaPlayerMoney(int area, int64_t amount);
  void updateAreaBeiNum(int area, int value);
  void updateAreaBeiNum(int area, const std::string& text);
  void changeAreaStatus(int area, bool enable);
  void changeWinAreaStatus(int area);
  void updateAllAreaStateUnEnable(int flag);
  void resetAreaInfo();
  void showWinCardTypeEffect(bool animate, int cardType);

 private:
  engine::Widget* button(int area) const;
  void setStake(int area, const char* label, int64_t amount);
  void winEnded(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);

  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> owner_;
  engine::Armature* winAnimation_ = nullptr;
};

/// The bet controls: the chip selector, the repeat of last round's bets and the auto-follow with its number of
/// rounds. They keep their state in the data manager, so it outlives the window.
class RQ_LotteryXiaZhuAction : public engine::Node {
 public:
  enum Control : int { kAutoFollow = 0, kChips = 1, kRepeat = 2 };
  static constexpr int kFirstOptionTag = 80;

  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    owner_ = {target, selector};
  }
  void callback(int code) const { owner_(code); }

  void changeBtnStatus(int which, int on);
  void checkButtonClickStatus();
  void updateAutoGenZhu(int rounds);
  void initAutoGenZhuData(const std::vector<int>& options);
  void initChooseBestChip();
  void updateSelectMoneyBtnData();
  void checkCurChipValid();
  static std::string getNumOfFont(int64_t amount);
  static std::string getCiNumOfFont(int64_t amount);
  void send_request_auto_genzhu(int option);
  void send_request_cancel_auto_genzhu();
  void send_request_repeat_xiazhu();
  void resetData() {}
  void touchSelectAutoGenZhuEvent(engine::Widget* sender);

 private:
  void autoFollowTapped();
  void chipTapped();
  void repeatTapped();
  void addTapped();
  void minusTapped();
  void showRounds(int rounds);
  void enable(engine::Widget* control, bool on);

  engine::Widget* autoButton_ = nullptr;
  engine::Widget* chipButton_ = nullptr;
  engine::Widget* repeatButton_ = nullptr;
  std::vector<int> options_;
  engine::Widget* roundsLabel_ = nullptr;
  engine::Widget* chipLabel_ = nullptr;
  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> owner_;
};

namespace lottery {

/// Sends one message on the lottery connection, with the player's uid.
void sendWithUid(int cmd, Json::Value message = Json::Value(Json::objectValue));
/// The hundred-player rooms lock a banker's gold: the lottery then takes no bets from him.
bool bankerLocked();

}  // namespace lottery
