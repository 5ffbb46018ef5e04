#pragma once

#include "rooms/hundred/SeatPanel.h"

/// The seats of the dragon-tiger room on the layout's "player_root", the bull room's seats under other names.
/// Codes as the dragon-tiger row gives them: 10-17 a rich seat, 18 the crowd, 19 the own head, 20-24 a chip (also
/// when the view chooses one or moves the selection down), 25 repeat, 27 the banker's head.
class RQ_LhdPlayers : public hundred::SeatPanel {
 public:
  static constexpr hundred::SeatWidgets kWidgets{.seatMoney = "num",
                                                 .seatVip = "vip",
                                                 .panelName = "username",
                                                 .panelMoney = "gold_num",
                                                 .chipLabel = "label",
                                                 .repeatLabel = "label",
                                                 .chipFont = "nn_room/nn_nn_zt_an_hui.fnt",
                                                 .repeatFontFollows = false,
                                                 .ownMoneyBySeat = true,
                                                 .floatFadesTwice = true};

  static RQ_LhdPlayers* create(engine::Widget* layout) { return engine::createWith<RQ_LhdPlayers>(layout); }
  bool init(engine::Widget* layout) { return SeatPanel::init(layout, hundred::kDragonTiger, kWidgets); }
  std::string getBetStr(int index, bool) const { return SeatPanel::getBetStr(chip(index)); }
};
