#pragma once

#include <vector>

#include "rooms/hundred/BarPanel.h"

/// The bottom strip of the dragon-tiger room on the layout's "action_root", the bull bar under other names:
/// 1 menu, 2 apply for the bank, 3 trend (the button and the strip), 4-6 dragon, tiger and tie, 7 leave the bank;
/// the jackpot button (9) stays hidden. It also draws the strip of the last results and the areas' multiples.
class RQ_LhdAction : public hundred::BarPanel {
 public:
  enum Code : int {
    kMenu = hundred::kDragonTiger.codes.menu,
    kApply = hundred::kDragonTiger.codes.applyBank,
    kTrend = hundred::kDragonTiger.codes.trend,
    kFirstArea = hundred::kDragonTiger.codes.firstArea,
    kLeaveBank = hundred::kDragonTiger.codes.leaveBank,
    kJackpot = hundred::kDragonTiger.codes.jackpot,
  };
  static constexpr int kTrendSlots = 53;
  static constexpr hundred::BarButton kButtons[] = {
      {"menu_btn", kMenu}, {"shangzhuang_btn", kApply}, {"qushi_btn", kTrend}, {"trend_bg", kTrend}};
  static constexpr hundred::BarWidgets kWidgets{.buttons = kButtons,
                                                .areaFormat = "bet%d",
                                                .betAnchor = "",
                                                .applyBank = "shangzhuang_btn",
                                                .leaveBank = "xiazhuang_btn",
                                                .shopTag = 7,
                                                .jackpotShown = false};

  static RQ_LhdAction* create(engine::Widget* layout) { return engine::createWith<RQ_LhdAction>(layout); }
  bool init(engine::Widget* layout) { return BarPanel::init(layout, hundred::kDragonTiger, kWidgets); }

  /// The strip of the last results: 0 dragon, 1 tiger, 2 tie, oldest first.
  void updateTableTrendInfo(const std::vector<int>& list);
  /// "x%d" on an area.
  void updateXiaZhuAreaBeiShu(int area, int multiple);
};
