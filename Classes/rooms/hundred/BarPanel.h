#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/armature/Armature.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "rooms/hundred/RoomRules.h"
#include "rooms/hundred/ViewEvent.h"

namespace hundred {

struct BarButton {
  const char* name;
  int code;
};

/// How one room's action bar is named: its plain buttons with their codes, the areas, the banker buttons, the
/// shop button's tag and the jackpot button. The areas' codes come from the room's row.
struct BarWidgets {
  std::span<const BarButton> buttons;
  const char* areaFormat;  // the areas' names, from area 0; they report 4 and up
  const char* betAnchor;   // the child of an area that coins fly to, or "" for the area itself
  const char* applyBank;
  const char* leaveBank;  // reports the row's leave-bank code
  int shopTag;
  bool jackpotShown;  // the jackpot button (the row's jackpot code) is animated and takes taps, or stays hidden
  // A room whose areas are named one by one, from area 0 (the codes still come from the row), instead of by
  // `areaFormat`; the quick buy and jackpot buttons' names ("" where the room has none); and a code that goes
  // nowhere while the user is leaving the room (0: none).
  std::span<const char* const> areaNames = {};
  const char* quickBuy = "shop_btn";
  const char* jackpot = "jiangchi_btn";
  int quietWhileLeaving = 0;
};

/// The bottom strip of a hundred-player room: the menu, the banker buttons, the trend, the bet areas, quick buy
/// and the jackpot button. Taps reach the room as codes.
class BarPanel : public engine::Node {
 public:
  bool init(engine::Widget* layout, const RoomRules& rules, const BarWidgets& widgets);
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  void setEvents(std::function<void(const ViewEvent&)> events) { events_ = std::move(events); }
  void callback(int code) const;

  void updateJiangchiInfo(int64_t amount);
  void showCaiChiAnim(bool on);
  void setZhuangBnState(bool banker);
  void updateShangZhuangInfo(bool roundRunning);
  void setXiaZhuangBtnState(bool on);
  engine::Vec2 getBetPos(int area) const;
  engine::Vec2 getRewardPos() const;

  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void touchXiaZhuangEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void touchShopBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);

 protected:
  engine::Widget* layout() const { return layout_; }
  engine::Widget* areaWidget(int area) const;
  /// The named widget of the bar; none for a name the room's bar does not have ("").
  engine::Widget* part(const char* name) const;

 private:
  void bind(engine::Widget* w, int tag, void (BarPanel::*listener)(engine::Widget*, engine::Widget::TouchEventType));
  void addJackpotArmature();

  const RoomRules* rules_ = &kBull;
  const BarWidgets* widgets_ = nullptr;
  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> selector_;
  std::function<void(const ViewEvent&)> events_;
  engine::RefPtr<engine::Armature> jackpot_;
};

}  // namespace hundred
