#pragma once

#include "rooms/hundred/SeatPanel.h"

/// The seats of the hundred-player bull room on the layout's "player": eight rich seats, the crowd button, the
/// banker's panel and the user's own with its five chip buttons and the repeat button. Codes as the bull row
/// gives them: 11-18 a rich seat, 19 the crowd, 20 the own head, 21-25 a chip, 26 repeat, 28 the banker's head.
class RQ_AllKillPlayers : public hundred::SeatPanel {
 public:
  static constexpr int kRichSeats = hundred::kBull.richSeats;
  static constexpr int kFirstSeatCode = hundred::kBull.firstSeatCode;
  static constexpr int kCrowdCode = hundred::kBull.crowdCode;
  static constexpr int kOwnHeadCode = hundred::kBull.ownHeadCode;
  static constexpr int kFirstChipCode = hundred::kBull.firstChipCode;
  static constexpr int kRepeatCode = hundred::kBull.repeatCode;
  static constexpr int kBankerHeadCode = hundred::kBull.bankerHeadCode;
  static constexpr hundred::SeatWidgets kWidgets{.seatMoney = "goldNum",
                                                 .seatVip = "vipIcon",
                                                 .panelName = "userName",
                                                 .panelMoney = "goldNum",
                                                 .chipLabel = "num",
                                                 .repeatLabel = "num_0",
                                                 .chipFont = "nn_room/nn_nn_zt_an_lan.fnt",
                                                 .repeatFontFollows = true,
                                                 .ownMoneyBySeat = false,
                                                 .floatFadesTwice = false};

  static RQ_AllKillPlayers* create(engine::Widget* layout) { return engine::createWith<RQ_AllKillPlayers>(layout); }
  bool init(engine::Widget* layout) { return SeatPanel::init(layout, hundred::kBull, kWidgets); }
};
