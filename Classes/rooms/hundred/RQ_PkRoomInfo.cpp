/*
 * Writes the room's figures into the info panel's widgets: phase text, totals, stakes, lucky
 * multiples and the result strip. Most methods take their values as arguments, while the two strip
 * methods read theirs from RQ_PKRoomDataManager, which has to be filled before they are called.
 * The name tables tie area numbers and hand kinds to widgets, so their order is part of the logic.
 * resetXiaZhuInfo returns totals, stakes and lucky colours to their resting look.
 */
#include "rooms/hundred/RQ_PkRoomInfo.h"

#include <array>
#include <cstdio>
#include <string>

#include "RQ_MyGUI/base/Bind.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RedBlackCards.h"

namespace {

using engine::Widget;

// Indexed by area, as is kStakes: 0 red, 1 black, 2 lucky.
constexpr const char* kTotals[] = {"red_total_label", "black_total_label", "luck_total_label"};
constexpr const char* kStakes[] = {"red_single_label", "black_single_label", "luck_single_label"};
/// The lucky lines by hand kind 1-5: the name and the multiple.
constexpr std::array<std::array<const char*, 2>, 5> kLuckyLines{{{"luck_baozi_label", "luck_baozi_bei"},
                                                                 {"luck_shunjin_label", "luck_shunjin_bei"},
                                                                 {"luck_jinhua_label", "luck_jinhua_bei"},
                                                                 {"luck_shunzi_label", "luck_shunzi_bei"},
                                                                 {"luck_duizi_label", "luck_duizi_bei"}}};
constexpr engine::Color4B kLit{255, 210, 0, 255};
constexpr engine::Color4B kDim{10, 92, 64, 255};
constexpr const char* kNoStake = "点击下注";
constexpr const char* kRedCell = "honghei_room/rb_hongse.png";
constexpr const char* kBlackCell = "honghei_room/rb_heise.png";
constexpr const char* kPlainType = "honghei_room/honghei_icon_zoushikuang1.png";
constexpr const char* kLuckyType = "honghei_room/honghei_icon_zoushikuang2.png";

/// The phase's text with its countdown, two digits up to 9.
const char* stateFormat(int state, bool twoDigits) {
  // A state outside 1-3 has no text, and the null tells updateGameStateInfo to clear the label.
  switch (state) {
    case 3: return twoDigits ? "等待开局:0%d" : "等待开局:%d";
    case 1: return twoDigits ? "下注时间:0%d" : "下注时间:%d";
    case 2: return twoDigits ? "结算进行中:0%d" : "结算进行中:%d";
    default: return nullptr;
  }
}

void colour(Widget* w, engine::Color4B ink) {
  // A Text takes the colour as its text colour, alpha included; another widget is tinted without
  // the alpha. A null widget fails the cast and the second test, so it is passed over.
  if (auto* text = dynamic_cast<engine::Text*>(w)) {
    text->setTextColor(ink);
  } else if (w) {
    w->setColor({ink.r, ink.g, ink.b});
  }
}

}  // namespace

bool RQ_PkRoomInfo::init(Widget* layout) {
  if (!layout) return false;
  layout_ = layout;
  layout_->setTouchEnabled(false);
  return true;
}

void RQ_PkRoomInfo::updateGameStateInfo(int state, int countdown) {
  Widget* bg = kit::widget(layout_, "game_state_bg");
  Widget* label = kit::widget(bg, "Label_119");
  // A countdown of 9 picks the format with the extra zero and gives "09"; 10 fills two digits by
  // itself.
  const char* format = stateFormat(state, countdown <= 9);
  if (!format) {
    // Only the text goes; the background keeps its visibility.
    kit::setText(label, "");
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, format, countdown);
  kit::setText(label, text);
  // Runs on each valid update, so a background hidden at 0 comes back with the next non-zero
  // countdown.
  if (bg) bg->setVisible(countdown != 0);
}

void RQ_PkRoomInfo::updateTotalXiaZhu(int area, int64_t amount) {
  // Keeps the index inside the name table.
  if (area < 0 || area > 2) return;
  kit::setMoney(layout_, kTotals[area], amount);
}

void RQ_PkRoomInfo::updateSingleXiaZhu(int area, int64_t amount) {
  if (area < 0 || area > 2) return;
  if (amount == 0) {
    kit::setText(layout_, kStakes[area], kNoStake);
  } else {
    kit::setMoney(layout_, kStakes[area], amount);
  }
}

void RQ_PkRoomInfo::updateLuckBeiShu(int trips, int straightFlush, int flush, int straight, int pair) {
  const int multiples[] = {trips, straightFlush, flush, straight, pair};
  for (std::size_t i = 0; i < kLuckyLines.size(); ++i) {
    kit::setText(layout_, kLuckyLines[i][1], std::to_string(multiples[i]) + "倍");
  }
}

void RQ_PkRoomInfo::updateLuckBeiWinEffect(int type, int flag) {
  if (type < 1 || type > static_cast<int>(kLuckyLines.size())) return;
  // The name and the multiple change together. The other lines keep their colour, so a line lit
  // earlier stays lit until resetXiaZhuInfo or its own next flag dims it.
  for (const char* name : kLuckyLines[static_cast<std::size_t>(type - 1)]) {
    colour(kit::widget(layout_, name), flag == 0 ? kLit : kDim);
  }
}

void RQ_PkRoomInfo::resetXiaZhuInfo() {
  for (int area = 0; area < 3; ++area) {
    kit::setText(layout_, kTotals[area], "0");
    kit::setText(layout_, kStakes[area], kNoStake);
  }
  // Only the colours go back; the multiples' texts stay.
  for (const auto& line : kLuckyLines) {
    for (const char* name : line) colour(kit::widget(layout_, name), kDim);
  }
}

void RQ_PkRoomInfo::updateTableTrendColor() {
  const auto& colours = RQ_PKRoomDataManager::getInstance()->stripColours;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // Cell names count from 1, so the first entry goes to "qushi1".
    Widget* cell = kit::widget(layout_, "qushi" + std::to_string(i + 1));
    if (!cell) continue;
    kit::setPicture(cell, hundred::red_black::isRed(colours[i]) ? kRedCell : kBlackCell);
  }
}

void RQ_PkRoomInfo::updateTableTrendCardType() {
  const auto& types = RQ_PKRoomDataManager::getInstance()->stripTypes;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Widget* cell = kit::widget(layout_, "qushi_type" + std::to_string(i + 1));
    // The first missing cell ends the loop, whereas the colour strip skips a missing one and goes
    // on.
    if (!cell) break;
    const int code = types[i];
    // A code without a name leaves the cell's old text, but the picture below is still set.
    if (const auto name = hundred::red_black::stripName(code)) kit::setText(cell, "label", *name);
    kit::setPicture(cell, hundred::red_black::isLuckyStrike(code) ? kLuckyType : kPlainType);
  }
}
