#pragma once

#include "rooms/hundred/BarPanel.h"

/// The bottom strip of the hundred-player bull room on the layout's "action": 1 menu, 2 apply for the bank,
/// 3 trend, 4-7 an area, 8 leave the bank, 10 the animated jackpot button; the shop button buys at once.
class RQ_AllKillAction : public hundred::BarPanel {
 public:
  enum Code : int {
    kMenu = hundred::kBull.codes.menu,
    kApply = hundred::kBull.codes.applyBank,
    kTrend = hundred::kBull.codes.trend,
    kFirstArea = hundred::kBull.codes.firstArea,
    kLeaveBank = hundred::kBull.codes.leaveBank,
    kJackpot = hundred::kBull.codes.jackpot,
  };
  static constexpr int kAreas = hundred::kBull.areas;
  static constexpr hundred::BarButton kButtons[] = {
      {"menu_btn", kMenu}, {"shangzhuang_btn", kApply}, {"trend_btn", kTrend}};
  static constexpr hundred::BarWidgets kWidgets{.buttons = kButtons,
                                                .areaFormat = "quyu%d",
                                                .betAnchor = "label",
                                                .applyBank = "shangzhuang_btn",
                                                .leaveBank = "xiazhuangBtn",
                                                .shopTag = 9,
                                                .jackpotShown = true};

  static RQ_AllKillAction* create(engine::Widget* layout) { return engine::createWith<RQ_AllKillAction>(layout); }
  bool init(engine::Widget* layout) { return BarPanel::init(layout, hundred::kBull, kWidgets); }
};
