#pragma once

#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/ui/Slider.h"
#include "rooms/hundred/HundredTable.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

/// The banker queue of the hundred-player bull room: the current banker and who waits, the stake chosen on a
/// slider, and the button that applies for the bank or asks to leave it. Reports 0 apply, 1 leave, 2 closed and
/// 3 reset the banker account to the room.
class RQ_AllKillBanker : public kit::ModalLayer {
 public:
  enum Code : int { kApply = 0, kLeave = 1, kClosed = 2, kResetAccount = 3 };
  static constexpr const char* kLayout = "brzjh_room/game_all_banker_1.json";
  static constexpr int kLevel = 50;

  static RQ_AllKillBanker* create();
  bool init() override { return initBanker(*RQ_AllKillRoomInfo::getInstance()); }

  void changeButtonState(int state);
  /// The list again, 0.2 s later.
  void refresh();
  void setNowGameState(bool running) { running_ = running; }
  void removeSelf();
  void keyBackClicked() override { removeSelf(); }

  /// The stake a slider position gives: from the apply amount up to the user's gold.
  static int64_t stakeAt(int percent, int64_t gold, int64_t applyAmount);

  // Kept with the dialog though no widget or caller reaches them.
  void touchResetMoneyEvent() { report(kResetAccount); }
  void askRole() { report(kApply); }
  void unAskRole() { report(kLeave); }
  /// The user's place in the queue, or its length when he is not in it.
  int getBankerNum() const;
  void applyForBankerSuccess() { changeButtonState(1); }
  void applyForUnBankerSuccess() { changeButtonState(0); }
  bool isTouchInside(engine::Touch* touch) const;
  void initContent() { rebuild(); }
  /// Slides the panel away, then `actionOver` removes the dialog.
  void closeCallBack();
  void actionOver() { removeSelf(); }
  void touchXiaZhuangEvent() { leave(); }

 protected:
  bool initBanker(hundred::HundredTable& table);

 private:
  void rebuild(float dt = 0);
  /// The current banker, then the queue.
  std::vector<const AllKillBankerUint*> listed() const;
  /// The in-the-list flag and the button from whether the user is listed.
  void buttonFollowsList(const std::vector<const AllKillBankerUint*>& rows);
  void assure();
  void leave();
  void closeTapped();
  void sliderEvent(engine::Widget* sender, engine::Slider::EventType type);

  hundred::HundredTable* table_ = nullptr;
  engine::RefPtr<engine::Widget> pattern_;
  bool leaving_ = false;
  bool running_ = false;
};

/// The dragon-tiger room's banker queue: the same dialog over the dragon-tiger room state.
class RQ_LhdBanker : public RQ_AllKillBanker {
 public:
  static RQ_LhdBanker* create() { return engine::createWith<RQ_LhdBanker>(); }
  bool init() override { return initBanker(*RQ_LhdRoomInfo::getInstance()); }
};
