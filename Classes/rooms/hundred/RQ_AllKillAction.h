#pragma once

#include <cstdint>

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The bottom strip of the hundred-player bull room on the layout's "action": the menu, the banker buttons, the
/// trend, the four bet areas, quick buy and the animated jackpot button. Taps reach the room as codes: 1 menu,
/// 2 apply for the bank, 3 trend, 4-7 an area, 8 leave the bank, 10 the jackpot.
class RQ_AllKillAction : public engine::Node {
 public:
  enum Code : int { kMenu = 1, kApply = 2, kTrend = 3, kFirstArea = 4, kLeaveBank = 8, kJackpot = 10 };
  static constexpr int kAreas = 4;

  static RQ_AllKillAction* create(engine::Widget* layout);
  bool init(engine::Widget* layout);
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }

  void updateJiangchiInfo(int64_t amount);
  void showCaiChiAnim(bool on);
  void setZhuangBnState(bool banker);
  void updateShangZhuangInfo(bool roundRunning);
  void setXiaZhuangBtnState(bool on);
  engine::Vec2 getBetPos(int area) const;
  engine::Vec2 getRewardPos() const;

 private:
  void tapped(engine::Widget* sender, engine::Widget::TouchEventType type);
  void shopTapped(engine::Widget* sender, engine::Widget::TouchEventType type);
  void bind(const char* name, int tag);

  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> selector_;
  engine::RefPtr<engine::Armature> jackpot_;
};
