#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/ui/Slider.h"

/// The banker queue of the hundred-player bull room: the current banker and who waits, the stake chosen on a
/// slider, and the button that applies for the bank or asks to leave it. Reports 0 apply, 1 leave, 2 closed and
/// 3 reset the banker account to the room.
class RQ_AllKillBanker : public kit::ModalLayer {
 public:
  enum Code : int { kApply = 0, kLeave = 1, kClosed = 2, kResetAccount = 3 };
  static constexpr const char* kLayout = "brzjh_room/game_all_banker_1.json";
  static constexpr int kLevel = 50;

  static RQ_AllKillBanker* create();
  bool init() override;

  void changeButtonState(int state);
  /// The list again, 0.2 s later.
  void refresh();
  void setNowGameState(bool running) { running_ = running; }
  void removeSelf();
  void keyBackClicked() override { removeSelf(); }

  /// The stake a slider position gives: from the apply amount up to the user's gold.
  static int64_t stakeAt(int percent, int64_t gold, int64_t applyAmount);

 private:
  void rebuild(float dt = 0);
  void assure();
  void leave();
  void closeTapped();
  void sliderMoved(engine::Widget* sender, engine::Slider::EventType type);

  bool leaving_ = false;
  bool running_ = false;
};
