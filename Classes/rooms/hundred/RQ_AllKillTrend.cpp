/*
 * Shows the past rounds on two tabs, a table and bead plates, both read afresh from
 * `RQ_AllKillRoomInfo` at each redraw. `showTrend` hands back the dialog already on the running
 * scene instead of adding another. The content is drawn through the callback given to `growIn`,
 * and again after `initContent` when the trend changes while the dialog is open. Closing by the
 * button or by the back key ends in `keyBackClicked`, which reports once.
 */
#include "rooms/hundred/RQ_AllKillTrend.h"

#include <cstdio>

#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "rooms/hundred/BeadRoad.h"
#include "rooms/hundred/PopIn.h"
#include "rooms/hundred/RQ_AllKillRoomInfo.h"

namespace {

using engine::Widget;

// Both the rounds in the table and the columns of each bead plate.
constexpr int kPanels = 12;
constexpr int kAreas = 4;
constexpr int kZ = 2;
constexpr const char* kGrids[kAreas] = {"tao_wangge", "xin_wangge", "mei_wangge", "fang_wangge"};
constexpr const char* kTitles[kAreas] = {"tao_title", "xin_title", "mei_title", "fang_title"};

// Does nothing for a null widget or one that is not an image.
void setPicture(Widget* w, const char* file) {
  if (auto* image = dynamic_cast<engine::ImageView*>(w)) image->loadTexture(file);
}

}  // namespace

RQ_AllKillTrend* RQ_AllKillTrend::create() { return engine::createWith<RQ_AllKillTrend>(); }

// Null without a running scene, or when the child under the tag is not this dialog.
RQ_AllKillTrend* RQ_AllKillTrend::open() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  return running ? dynamic_cast<RQ_AllKillTrend*>(running->getChildByTag(kTag)) : nullptr;
}

RQ_AllKillTrend* RQ_AllKillTrend::showTrend() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  if (RQ_AllKillTrend* shown = open()) return shown;
  RQ_AllKillTrend* dialog = create();
  if (dialog) running->addChild(dialog, kZ, kTag);
  return dialog;
}

bool RQ_AllKillTrend::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initModal(kLayout, kLevel)) return false;
  setKeypadEnabled(true);
  if (Widget* close = onTap("close", &RQ_AllKillTrend::closeTapped, kit::Click::Silent)) close->setTag(0);
  onTap("shengfu_tab", &RQ_AllKillTrend::tableTab, kit::Click::Silent);
  onTap("zhupan_tab", &RQ_AllKillTrend::plateTab, kit::Click::Silent);
  // Set to the other tab first, because `changeTab` returns early when the tab stays the same and
  // would leave the pictures and roots as the layout has them.
  tab_ = 1;
  changeTab(0);
  hundred::growIn(widget("bgView"), [this] { refreshContent(); });
  return true;
}

void RQ_AllKillTrend::changeTab(int tab) {
  // Silent during `init`, when the dialog is not running yet. A tap on the tab already shown still
  // clicks, as the sound comes before the check.
  if (isRunning()) RQ_Sound::playGameEffect(GameEffect::Click, 0);
  if (tab == tab_) return;
  tab_ = tab;
  const bool table = tab == 0;
  setPicture(widget("shengfu_tab"),
             table ? "brzjh_room/brzjh_wenzi_shengfu1.png" : "brzjh_room/brzjh_wenzi_shengfu0.png");
  setPicture(widget("zhupan_tab"), table ? "brzjh_room/brzjh_wenzi_zhupan0.png" : "brzjh_room/brzjh_wenzi_zhupan1.png");
  if (Widget* root = widget("shenfu_root")) root->setVisible(table);
  if (Widget* root = widget("zhupan_root")) root->setVisible(!table);
}

void RQ_AllKillTrend::initContent() {
  // Cancels a redraw still waiting, so several trends in quick succession start the delay again
  // and lead to one redraw.
  unschedule(&RQ_AllKillTrend::refreshContent);
  scheduleOnce(&RQ_AllKillTrend::refreshContent, hundred::kPopTime);
}

void RQ_AllKillTrend::refreshContent(float) {
  initShengFuContent();
  initZhuPanContent();
}

void RQ_AllKillTrend::initShengFuContent() {
  Widget* root = widget("shenfu_root");
  if (!root) return;
  std::vector<Widget*> panels;
  for (int p = 0; p < kPanels; ++p) {
    Widget* panel = kit::widget(root, "Panel_" + std::to_string(p));
    // A missing panel is kept as null, so that an index in the list remains the panel's number.
    panels.push_back(panel);
    if (!panel) continue;
    // Everything is hidden first; otherwise a shorter trend would leave panels of the last drawing
    // in view.
    panel->setVisible(false);
    for (int k = 0; k < kAreas; ++k) {
      if (Widget* image = kit::widget(panel, "Image_" + std::to_string(k))) image->setVisible(false);
    }
  }
  const auto& trend = RQ_AllKillRoomInfo::getInstance()->getAllKillTrend();
  // Fills from the last panel backwards: the newest round goes to Panel_11, the one before to
  // Panel_10. Three rounds leave panels 0 to 8 hidden, and rounds beyond the twelfth are not
  // shown.
  int next = kPanels - 1;
  for (std::size_t i = 0; i < trend.size() && next >= 0; ++i, --next) {
    Widget* panel = panels[static_cast<std::size_t>(next)];
    if (!panel) continue;
    panel->setVisible(true);
    for (int k = 0; k < kAreas; ++k) {
      Widget* image = kit::widget(panel, "Image_" + std::to_string(k));
      if (!image) continue;
      image->setVisible(true);
      setPicture(image, trend[i].flags[static_cast<std::size_t>(k)] == 1
                            ? "brzjh_room/bairenchang_tubiao_fu_da.png"
                            : "brzjh_room/bairenchang_tubiao_sheng_da.png");
    }
  }
}

void RQ_AllKillTrend::initZhuPanContent() {
  Widget* root = widget("zhupan_root");
  if (!root) return;
  RQ_AllKillRoomInfo* info = RQ_AllKillRoomInfo::getInstance();
  for (int k = 0; k < kAreas; ++k) {
    Widget* grid = kit::widget(root, kGrids[k]);
    Widget* title = kit::widget(root, kTitles[k]);
    if (!grid) continue;
    // `beadValues` gives the area's results oldest first, the reverse of the trend's own order.
    const hundred::BeadPlate plate(info->beadValues(k), kPanels);
    for (int column = 0; column < kPanels; ++column) {
      for (int row = 0; row < hundred::kBeadRows; ++row) {
        char name[24];
        // The cell at column 3, row 1 is "tao3_1" in all four grids, so the bead has to be looked
        // up within its own grid.
        std::snprintf(name, sizeof name, "tao%d_%d", column, row);
        Widget* bead = kit::widget(grid, name);
        if (!bead) continue;
        const int value = plate.at(column, row);
        bead->setVisible(value != hundred::kNoBead);
        // An empty cell must be told apart before the colour is chosen: 0 is red and any other
        // value green.
        if (value != hundred::kNoBead)
          setPicture(bead, value != 0 ? "brzjh_room/brzjh_green.png" : "brzjh_room/brzjh_red.png");
      }
    }
    grid->setVisible(true);
    if (title) title->setVisible(true);
  }
}

void RQ_AllKillTrend::closeTapped() {
  hundred::shrinkOut(widget("bgView"), [this] { keyBackClicked(); });
}

void RQ_AllKillTrend::keyBackClicked() {
  // The back key can arrive while the shrinking still runs, and its callback then comes here
  // again; the second call must not report another close.
  if (isClosing()) return;
  RQ_Sound::playGameEffect(GameEffect::Click, 0);
  finish(kClosed);
}
