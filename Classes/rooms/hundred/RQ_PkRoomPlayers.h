#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rooms/hundred/SeatPanel.h"

/// The seats of the red-black room on the layout's "player_root", the bull room's seats under its own names and
/// looks: 9-14 a rich seat, 15 the crowd, 16 the own head, 17-21 a chip (also when the view chooses one), 22
/// repeat. A chip is affordable by its value alone, and a chosen chip the gold no longer covers stays selected.
class RQ_PkRoomPlayers : public hundred::SeatPanel {
 public:
  static constexpr hundred::ChipLook kLook{.normal = "zjh_yellow_btn.png",
                                           .selected = "zjh_yellow_select_btn.png",
                                           .disabled = "zjh_gray_btn.png",
                                           .selectedFont = "dcx_room/zjh_fj_an_xuanzhong.fnt",
                                           .disabledFont = "dcx_room/zjh_fj_an_zt_huise.fnt",
                                           .repeatOn = "zjh_green_btn.png",
                                           .repeatOff = "zjh_gray_btn.png",
                                           .repeatLabelOn = "dcx_repeat_xiazhu.png",
                                           .repeatLabelOff = "dcx_repeat_xiazhu_unclick.png"};
  static int repeatSwitch();
  static constexpr hundred::SeatWidgets kWidgets{.seatMoney = "gold_num",
                                                 .seatVip = "vip",
                                                 .panelName = "username",
                                                 .panelMoney = "gold_num",
                                                 .chipLabel = "num",
                                                 .repeatLabel = "label",
                                                 .chipFont = "dcx_room/zjh_fj_an_zt_zhengchang.fnt",
                                                 .repeatFontFollows = false,
                                                 .ownMoneyBySeat = false,
                                                 .floatFadesTwice = false,
                                                 .emptySeat = "no_play",
                                                 .head = "head",
                                                 .headFrame = "head_kuang",
                                                 .ownTap = "head_kuang",
                                                 .chipFormat = "chouma%d",
                                                 .firstChipName = 1,
                                                 .emptySeatFades = true,
                                                 .seatAvatar = 87,
                                                 .ownAvatar = 98,
                                                 .floatRises = true,
                                                 .hopGlidesBack = true,
                                                 .lockHoldsChips = false,
                                                 .elsewhere = {0, 0},
                                                 .repeatSwitch = &RQ_PkRoomPlayers::repeatSwitch,
                                                 .look = kLook};

  static RQ_PkRoomPlayers* create(engine::Widget* layout) { return engine::createWith<RQ_PkRoomPlayers>(layout); }
  bool init(engine::Widget* layout) { return SeatPanel::init(layout, hundred::kRedBlack, kWidgets); }

  /// The five chips from the table's six values: the first five, or from `offset` 1 the last five.
  void updateFlagMoney(const std::vector<int>& values, int offset);
  using SeatPanel::updateFlagMoney;
  /// All five chips and the repeat button shown locked, until the next round.
  void updateSuoXiaZhu() { updateSuoXizhu(); }
  std::string getBetStr(int index, bool) const { return SeatPanel::getBetStr(chip(index)); }
  std::string getBetKuangStr(int index) const { return SeatPanel::getBetKuangStr(chip(index)); }
};
