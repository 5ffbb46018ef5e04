#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "sidegames/ppl/PplRules.h"

namespace engine {
class ProgressTimer;
}

/// The two seats of the PPL table, the own and the opponent's: avatar, VIP badge, name, gold and score, and the
/// turn timer of three rings round the avatar that fade green, then yellow, leaving the red one to run out. The
/// seat is always chosen by uid: any uid but the own one is the opponent's.
class RQ_PPLPlayer : public engine::Node {
 public:
  enum Code : int { kOpponentTapped = 4, kOwnTapped = 5, kTimedOut = 20 };
  enum Ring : int { kRed = 0, kYellow = 1, kGreen = 2 };
  static constexpr int kOwnRings = 200, kOpponentRings = 100;

  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    result_ = {target, selector};
  }
  void reset() {}

  engine::Vec2 getPos(int uid) const;
  void setVip(int uid, int level);
  void setName(int uid, const std::string& name);
  void setMoney(int uid, int64_t money);
  void setScore(int uid, int score);
  void setImage(int uid, int sex, const std::string& avatar);
  void hide(int uid);
  void setCd(int seconds) { turnTime_ = seconds > 0 ? seconds : kDefaultTurn; }
  void startTimer(int uid, int unused = -1);
  void stopTimer(int uid);
  void timerUpdate(float dt);
  void timeoutCallback();
  /// For a seat whose refresh flag is set and whose avatar download is over: the picture again, read afresh.
  void updateImg();
  /// A touch on an avatar frame: the opponent's reports 4, the own 5.
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

  bool ownAvatarRefresh = false;
  bool opponentAvatarRefresh = false;

  bool running() const { return running_; }
  int remaining() const { return remaining_; }
  engine::ProgressTimer* ring(bool own, Ring which) const;

 private:
  static constexpr int kDefaultTurn = 15;
  struct SeatWidgets {
    const char* frame;
    const char* background;
    const char* vip;
    const char* name;
    const char* gold;
    const char* score;
  };
  const SeatWidgets& seat(int uid) const;
  bool isOwn(int uid) const;
  void show(const char* name, bool visible);

  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> result_;
  int turnTime_ = kDefaultTurn;
  int remaining_ = 0;
  ppl::TimerSteps steps_;
  float fade_ = 0;
  int turnUid_ = 0;
  bool running_ = false;
};
