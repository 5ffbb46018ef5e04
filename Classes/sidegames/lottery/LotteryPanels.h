#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class PageView;
}

/// The four panels of the lottery window that only show the lottery's state, each on one child of the window's
/// layout: the jackpot, the history of drawn types with the player's gold, the countdown with the three drawn
/// cards, and the last big winner. They read the data manager and take no touches but the history's buttons.
class LotteryPanel : public engine::Node {
 public:
  /// The owner's callback; nothing in the window sets or calls it.
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    owner_ = {target, selector};
  }

 protected:
  engine::Widget* view_ = nullptr;
  engine::Callback<void(int)> owner_;
};

/// The jackpot as eleven digit pictures, the number red over dim leading zeros, and when it was last hit.
class RQ_LotteryCaiChiLayer : public LotteryPanel {
 public:
  static constexpr float kRollStep = 1'111'111;

  bool init(engine::Widget* view);
  void updateCaiChiMoneyAndTime();
  void updateCaiChiMoneyAndTime(int64_t amount, const std::string& text);
  void updateJiangChiNum(int64_t amount);
  static std::string getJiangChiStr(int64_t amount);
  /// One step of a rolling jackpot towards the real one.
  void updateCaiChiTime();

  bool countingUp = false;
};

/// The drawn types, newest first, on two pages of nine; the player's gold and the quick-buy button.
class RQ_LotteryCardListLayer : public LotteryPanel {
 public:
  bool init(engine::Widget* layout);
  void refreshCardType();
  void updateGoldNum();
  static std::string getCardTypeImage(int type);

 private:
  void leftTapped();
  void rightTapped();
  void shopTapped();

  engine::PageView* pages_ = nullptr;
  engine::Widget* goldLabel_ = nullptr;
  int64_t shownMoney_ = 0;
};

/// The countdown and the three cards of the draw.
class RQ_LotteryCardTimeLayer : public LotteryPanel {
 public:
  static constexpr float kScaleX = 0.43f, kScaleY = 0.42f;

  bool init(engine::Widget* layout);
  void updateTimeState(float dt);
  void closeAllCard();
  void openCard(float delay, int slot, int card, bool animate);
  void updateGameStateTimeInfo() {}

 private:
  static void showFace(engine::Widget* slot, int card);
};

/// The last big winner: avatar, VIP badge, name and the amount he won.
class RQ_LotteryLastPlayer : public LotteryPanel {
 public:
  bool init(engine::Widget* view);
  void initPlayerInfo();
  void initPlayerInfo(int vip, int kind, int uid, int64_t amount, const std::string& name, const std::string& avatar);

 private:
  void showLabels(int vip, int64_t amount, const std::string& name);
};
