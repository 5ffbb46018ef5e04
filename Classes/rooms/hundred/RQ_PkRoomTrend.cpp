/*
 * Fills a modal window with the red-black trend from the data the room keeps, and uses trendOpen
 * to tell the room whether the window is up. Opening goes from showTrend through create to init,
 * which raises the flag and draws; initContent can be called again to redraw from the current
 * data. A redraw reuses the road's cells but rebuilds the list of hands from clones of one
 * pattern. The close button and the back key share one path, which lowers the flag before the
 * window finishes.
 */
#include "rooms/hundred/RQ_PkRoomTrend.h"

#include <string>
#include <vector>

#include "RQ_MyGUI/base/PopUps.h"
#include "RQ_MyGUI/base/Sheets.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Motion.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "rooms/hundred/BeadRoad.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RedBlackCards.h"

namespace {

using engine::Widget;
namespace rb = hundred::red_black;

constexpr int kZ = 2;
constexpr const char* kRedBead = "honghei_room/rb_trend_hongse.png";
constexpr const char* kBlackBead = "honghei_room/rb_trend_heise.png";
constexpr const char* kPlainType = "honghei_room/honghei_icon_zoushikuang3.png";
constexpr const char* kLuckyType = "honghei_room/honghei_icon_zoushikuang4.png";
constexpr engine::Color4B kPlainInk{78, 54, 39, 255};
constexpr engine::Color4B kLuckyInk{126, 77, 34, 255};
// The list of winning hands: three to a column, 80 points apart, in a view 883 x 121 that widens by 62 a column.
constexpr float kTypesWidth = 883;
constexpr float kTypesHeight = 121;
constexpr float kWiderColumn = 62;
constexpr std::size_t kTypesInView = 21;
constexpr float kScrollTime = 0.1f;
constexpr int kTypeRows = 3;
constexpr float kTypeX = 62, kTypeStepX = 80, kTypeY = 99, kTypeStepY = 38;

RQ_PKRoomDataManager* room() { return RQ_PKRoomDataManager::getInstance(); }

std::vector<int> listOf(const std::deque<int>& values) { return {values.begin(), values.end()}; }

/// The inner width of the list of winning hands for n entries.
float typesWidth(std::size_t n) {
  // Up to 21 entries, seven full columns, keep the plain width. Beyond that each column begun adds
  // 62: 22 entries make 7 full columns and a remainder, so 883 + (7 - 6) * 62 = 945; 24 make 8
  // columns and no remainder, so 883 + (8 - 7) * 62, again 945.
  if (n <= kTypesInView) return kTypesWidth;
  const int columns = static_cast<int>(n / kTypeRows);
  return kTypesWidth + static_cast<float>(columns - (n % kTypeRows != 0 ? 6 : 7)) * kWiderColumn;
}

}  // namespace

RQ_PkRoomTrend* RQ_PkRoomTrend::create() { return engine::createWith<RQ_PkRoomTrend>(); }

RQ_PkRoomTrend* RQ_PkRoomTrend::open() { return kit::findOnScene<RQ_PkRoomTrend>(kTag); }

RQ_PkRoomTrend* RQ_PkRoomTrend::showTrend() {
  return kit::startOnScene<RQ_PkRoomTrend>(kTag, kZ, &RQ_PkRoomTrend::create);
}

bool RQ_PkRoomTrend::init() {
  kit::loadSheets({"zjh_comm/zjh_comm", "zjh_comm/game_vip", "zjh_comm/dialog_bg"});
  if (!initModal(kLayout, kLevel)) return false;
  setKeypadEnabled(true);
  // Raised only after initModal has succeeded, so a failed init leaves the flag as it was.
  room()->trendOpen = true;
  // Silent because touchEvent ends in keyBackClicked, which plays the click itself.
  if (Widget* close = onTap("close", &RQ_PkRoomTrend::touchEvent, kit::Click::Silent)) close->setTag(0);
  initContent();
  return true;
}

void RQ_PkRoomTrend::onExit() {
  // However the window goes, the room stops asking for the trend at each round's end.
  room()->trendOpen = false;
  kit::ModalLayer::onExit();
}

void RQ_PkRoomTrend::initContent() {
  const RQ_PKRoomDataManager* data = room();
  kit::setText(widget("black_title_bg"), "label", std::to_string(data->blackCount));
  kit::setText(widget("red_title_bg"), "label", std::to_string(data->redCount));
  drawRoad();
  drawTypes();
  // The labels as the room names them: the third shows the flush's time.
  if (Widget* w = widget("baozi_time")) kit::setText(w, data->tripsTime);
  if (Widget* w = widget("shunjin_time")) kit::setText(w, data->straightFlushTime);
  if (Widget* w = widget("shunzi_time")) kit::setText(w, data->flushTime);
}

void RQ_PkRoomTrend::drawRoad() {
  const hundred::BeadPlate plate(listOf(room()->trendColours), kColumns);
  for (int c = 0; c < kColumns; ++c) {
    for (int row = 0; row < hundred::kBeadRows; ++row) {
      Widget* cell = widget("color_" + std::to_string(c) + "_" + std::to_string(row));
      if (!cell) continue;
      const int value = plate.at(c, row);
      cell->setTag(value);
      // Set both ways because the same cells serve a redraw; an empty cell is hidden and its
      // picture left alone.
      cell->setVisible(value != hundred::kNoBead);
      if (value != hundred::kNoBead) kit::setPicture(cell, rb::isRed(value) ? kRedBead : kBlackBead);
    }
  }
}

void RQ_PkRoomTrend::drawTypes() {
  auto* list = widget<engine::ScrollView>("cardtype_root");
  Widget* pattern = widget("cardTypeMode");
  if (!list || !pattern) return;
  const std::vector<int> types = listOf(room()->trendTypes);
  list->setClippingEnabled(true);
  // The entries of an earlier draw go first, or a redraw would stack new ones on top of them.
  list->removeAllChildren();
  list->setContentSize({kTypesWidth, kTypesHeight});
  list->setInnerContainerSize({typesWidth(types.size()), kTypesHeight});
  for (std::size_t i = 0; i < types.size(); ++i) {
    Widget* entry = pattern->clone();
    entry->setVisible(true);
    // Entries fill a column downwards before the next begins: entry 4 falls in column 1, row 1, at
    // (62 + 80, 99 - 38) = (142, 61).
    const int column = static_cast<int>(i) / kTypeRows;
    const int row = static_cast<int>(i) % kTypeRows;
    entry->setPosition(kTypeX + column * kTypeStepX, kTypeY - row * kTypeStepY);
    const bool lucky = whetherLuckyCardType(types[i]);
    kit::setPicture(entry, lucky ? kLuckyType : kPlainType);
    if (auto* label = kit::widget<engine::Text>(entry, "label")) {
      label->setString(getCardTypeLabel(types[i]));
      label->setTextColor(lucky ? kLuckyInk : kPlainInk);
    }
    if (Widget* fresh = kit::widget(entry, "new")) fresh->setVisible(i + 1 == types.size());
    list->addChild(entry, 0);
  }
  // The newest types slide into view at the right end.
  if (Widget* inner = list->getInnerContainer()) {
    // A slide still running from an earlier draw would pull towards its old target.
    inner->stopAllActions();
    // With 22 entries this is 883 - 945 = -62, which shifts the content left until its right edge
    // meets the view's; up to 21 entries it is 0.
    const float rightEnd = list->getContentSize().width - inner->getContentSize().width;
    inner->runAction(engine::MoveTo::create(kScrollTime, {rightEnd, inner->getPositionY()}));
  }
}

std::string RQ_PkRoomTrend::getCardTypeLabel(int code) { return rb::trendName(code); }

bool RQ_PkRoomTrend::whetherLuckyCardType(int code) { return rb::isLuckyStrike(code); }

void RQ_PkRoomTrend::touchEvent() { keyBackClicked(); }

void RQ_PkRoomTrend::keyBackClicked() {
  // A second tap or back key while the window closes is dropped, so neither the sound nor the
  // finish runs twice.
  if (isClosing()) return;
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  closeBtnCallBack();
}

void RQ_PkRoomTrend::closeBtnCallBack() {
  room()->trendOpen = false;
  finish(kClosed);
}
