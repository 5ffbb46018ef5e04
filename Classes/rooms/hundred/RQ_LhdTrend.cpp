/*
 * Shows the past results of the dragon-tiger room as a modal with two tabs, a bead plate and a row
 * of last results, both read from the trend list in RQ_LhdRoomInfo. init sets up the frame and the
 * taps and leaves the drawing to the callback of the grow-in effect. The two tabs are filled
 * together, so a tab change only swaps pictures and visibility. Drawing adds to what is on screen
 * and clears little, so a full redraw has to go through resetAllView first, as refreshTabContent
 * does.
 */
#include "rooms/hundred/RQ_LhdTrend.h"

#include <string>

#include "RQ_MyGUI/base/PopUps.h"
#include "core/sound/RQ_Sound.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "rooms/hundred/BeadRoad.h"
#include "rooms/hundred/PopIn.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

namespace {

using engine::Widget;

constexpr int kZ = 2;
constexpr const char* kBeads[] = {"longhuPk/nn_lhdTrend_long.png", "longhuPk/nn_lhdTrend_hu.png",
                                  "longhuPk/nn_lhdTrend_he.png"};
/// The picture of a last result, by value: dragon, tiger, tie.
constexpr const char* kResultImages[] = {"Image_0", "Image_2", "Image_1"};

// A cell's tag tells whether it holds a bead: 0 to 2 for a drawn one, -1 after resetAllView.
bool isBead(int tag) { return tag >= 0 && tag <= 2; }

void drawBead(Widget* cell, int value) {
  if (!cell) return;
  // A value other than 0 or 1 gets the third picture, yet the tag below keeps the raw value: a 5
  // looks like a tie, but isBead does not count it as a bead.
  if (auto* image = dynamic_cast<engine::ImageView*>(cell))
    image->loadTexture(kBeads[value >= 0 && value < 2 ? value : 2]);
  cell->setTag(value);
  cell->setVisible(true);
}

}  // namespace

RQ_LhdTrend* RQ_LhdTrend::create() { return engine::createWith<RQ_LhdTrend>(); }

RQ_LhdTrend* RQ_LhdTrend::open() { return kit::findOnScene<RQ_LhdTrend>(kTag); }

RQ_LhdTrend* RQ_LhdTrend::showTrend() { return kit::startOnScene<RQ_LhdTrend>(kTag, kZ, &RQ_LhdTrend::create); }

bool RQ_LhdTrend::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initModal(kLayout, kLevel)) return false;
  setKeypadEnabled(true);
  // The taps are registered silent because the handlers play the click themselves, the close
  // button by way of keyBackClicked.
  if (Widget* close = onTap("close", &RQ_LhdTrend::closeTapped, kit::Click::Silent)) close->setTag(0);
  onTap("zhupan_tab", &RQ_LhdTrend::roadTapped, kit::Click::Silent);
  onTap("shengfu_tab", &RQ_LhdTrend::lastTapped, kit::Click::Silent);
  tab_ = 1;
  changeTab(1);
  hundred::growIn(widget("bgView"), [this] { refreshContent(); });
  return true;
}

// Leaves tab_ alone: the callers set it first, and the tap handlers compare with it to ignore a
// tap on the tab already shown.
void RQ_LhdTrend::changeTab(int tab) {
  const bool road = tab == 1;
  kit::setPicture(widget("shengfu_tab"),
                  road ? "brzjh_room/brzjh_wenzi_shengfu0.png" : "brzjh_room/brzjh_wenzi_shengfu1.png");
  kit::setPicture(widget("zhupan_tab"), road ? "longhuPk/nn_lhdTrend_dalu1.png" : "longhuPk/nn_lhdTrend_dalu0.png");
  if (Widget* root = widget("shenfu_root")) root->setVisible(!road);
  if (Widget* root = widget("zhupan_root")) root->setVisible(road);
}

void RQ_LhdTrend::roadTapped() {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  if (tab_ == 1) return;
  tab_ = 1;
  changeTab(1);
}

void RQ_LhdTrend::lastTapped() {
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  if (tab_ == 0) return;
  tab_ = 0;
  changeTab(0);
}

// The list has kBeadRows entries even when the panel or a cell is missing, with null in the gaps,
// so a row number can index it directly.
std::vector<Widget*> RQ_LhdTrend::cells(int column) const {
  std::vector<Widget*> list;
  Widget* panel = kit::widget(widget("zhupan_root"), "Panel_" + std::to_string(column));
  for (int row = 0; row < hundred::kBeadRows; ++row) {
    list.push_back(panel ? kit::widget(panel, "Image_" + std::to_string(row)) : nullptr);
  }
  return list;
}

void RQ_LhdTrend::resetAllView() {
  for (int c = 0; c < kColumns; ++c) {
    for (Widget* cell : cells(c)) {
      if (!cell) continue;
      cell->setVisible(false);
      cell->setTag(-1);
    }
  }
  Widget* last = widget("shenfu_root");
  for (int p = 0; p < kLastResults; ++p) {
    if (Widget* panel = kit::widget(last, "Panel_" + std::to_string(p))) panel->setVisible(false);
  }
}

void RQ_LhdTrend::initZhuPanContent() {
  const hundred::BeadPlate plate(RQ_LhdRoomInfo::getInstance()->trend, kColumns);
  Widget* root = widget("zhupan_root");
  for (int c = 0; c < kColumns; ++c) {
    Widget* panel = kit::widget(root, "Panel_" + std::to_string(c));
    if (!panel) continue;
    const std::vector<Widget*> column = cells(c);
    for (int row = 0; row < hundred::kBeadRows; ++row) {
      Widget* cell = column[static_cast<std::size_t>(row)];
      const int value = plate.at(c, row);
      if (value != hundred::kNoBead) {
        panel->setVisible(true);
        drawBead(cell, value);
      } else if (cell && !isBead(cell->getTag())) {
        cell->setVisible(false);
      }
    }
  }
}

void RQ_LhdTrend::initShengFuContent() {
  const std::vector<int>& trend = RQ_LhdRoomInfo::getInstance()->trend;
  Widget* root = widget("shenfu_root");
  const int n = static_cast<int>(trend.size());
  // With 12 results, 10 are shown: Panel_9 gets entry 11 and Panel_0 gets entry 2. With 3, only
  // panels 9, 8 and 7 are touched.
  const int shown = std::min(n, kLastResults);
  for (int k = 0; k < shown; ++k) {
    // The newest in the last panel, the ones before it to the left.
    Widget* panel = kit::widget(root, "Panel_" + std::to_string(kLastResults - 1 - k));
    if (!panel) continue;
    panel->setVisible(true);
    const int value = trend[static_cast<std::size_t>(n - 1 - k)];
    // An unknown value leaves the panel visible with its pictures as they were.
    if (value < 0 || value > 2) continue;
    for (int v = 0; v < 3; ++v) {
      if (Widget* image = kit::widget(panel, kResultImages[v])) image->setVisible(v == value);
    }
  }
}

void RQ_LhdTrend::initTabContent(int tab) {
  if (tab != 0) {
    initZhuPanContent();
  } else {
    initShengFuContent();
  }
}

void RQ_LhdTrend::initContent() {
  initShengFuContent();
  initZhuPanContent();
}

void RQ_LhdTrend::refreshContent() { initContent(); }

void RQ_LhdTrend::refreshTabContent() {
  resetAllView();
  initZhuPanContent();
  initShengFuContent();
}

void RQ_LhdTrend::closeTapped() {
  hundred::shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
}

// Both the back key and the end of the shrink effect arrive here, so the closing check keeps a
// second call from finishing the dialog twice.
void RQ_LhdTrend::keyBackClicked() {
  if (isClosing()) return;
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  closeBtnCallBack();
}

void RQ_LhdTrend::closeBtnCallBack() { finish(kClosed); }
