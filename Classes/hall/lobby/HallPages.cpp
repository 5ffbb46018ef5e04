// The game pages: opening one slides the game choice away and the page's venue tiles in; each opening builds the
// tiles anew from the cached venue list. The glint that runs over the tiles is a ring of armatures, each
// replacing itself on the next tile when its movement ends.

#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Motion.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallWindows.h"
#include "hall/lobby/VenueLists.h"

namespace lobby {
namespace {

constexpr int kHiddenVenue = 3;
// ZJH-list kinds that the ZJH page leaves out: the friend-room venue and PinPinLe.
constexpr int kFriendVenueKind = 4;
constexpr int kPinPinLeKind = 5;
constexpr float kPageDelay = 0.6f;

struct PageTitles {
  const char* title;
  const char* tip;
};
PageTitles titlesOf(int mode) {
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: return {"zjh_hall/hall_sanzhang_title.png", "zjh_hall/hall_tip_bimeng.png"};
    case PageMode::PinPinLe: return {"game_hall/youxidating_wenzi_biaoti_pinpinle.png", nullptr};
    case PageMode::PaoDeKuai: return {"game_hall/youxidating_wenzi_biaoti_paodekuai.png", nullptr};
    case PageMode::NiuNiu: return {"zjh_hall/hall_title_kaipaiqiangzhuang.png", "zjh_hall/hall_tip_kpqz.png"};
    case PageMode::CrazyNiuNiu: return {"zjh_hall/hall_title_fknn.png", "zjh_hall/hall_tip_fknn.png"};
  }
  return {nullptr, nullptr};
}

/// The help type of a page's tip button; none for the other pages.
int helpTypeOf(int mode) {
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: return 4;
    case PageMode::NiuNiu: return 0;
    case PageMode::CrazyNiuNiu: return 3;
    default: return -1;
  }
}

std::string moneyText(int64_t amount) {
  char text[64] = {};
  RQ_ZJHModel::getInstance()->parseNums2_1(text, amount);
  return text;
}

void loadPicture(engine::Widget* widget, const std::string& picture) {
  if (auto* image = dynamic_cast<engine::ImageView*>(widget); image && !picture.empty()) image->loadTexture(picture);
}

void registerTileArmatures() {
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_ksks.ExportJson", {"zjh_hall/nn_dh_dt_ksks_p2.plist"});
  armatures->addArmatureFileInfo("zjh_hall/dn_ejxc.ExportJson", {"zjh_hall/dn_ejxc_gx_p.plist"});
}

}  // namespace

void HallBase::moveTo(engine::Node* node, float seconds, float x, float y, engine::Easing easing) {
  if (node) node->runAction(engine::ActionEase::create(engine::MoveTo::create(seconds, {x, y}), easing));
}

const RQ_RoomModel* HallBase::venue(int id) const {
  auto found = model_->venues.find(id);
  return found == model_->venues.end() ? nullptr : found->second.get();
}

engine::JsonView HallBase::venueData() const {
  return engine::JsonView(hallLink().slotReply(Request::VenueList))["data"];
}

void HallBase::touchStandModeEvent(engine::Widget*, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (!venuesKnown()) return waitFor(LookUp::ZjhPage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  pageKind_ = 2;
  pageMode_ = static_cast<int>(PageMode::Zjh);
  delayShowAnimation();
}

void HallBase::touchNiuNiuEvent(engine::Widget*, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (!venuesKnown()) return waitFor(LookUp::NiuNiuPage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  pageKind_ = 2;
  pageMode_ = static_cast<int>(PageMode::NiuNiu);
  delayShowAnimation();
}

void HallBase::touchFKNiuNiuEvent(engine::Widget*, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (!venuesKnown()) return waitFor(LookUp::CrazyNiuNiuPage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  pageKind_ = 2;
  pageMode_ = static_cast<int>(PageMode::CrazyNiuNiu);
  delayShowAnimation();
}

void HallBase::delayShowAnimation(float) {
  using engine::Easing;
  engine::Widget* footer = find(mainPage_, "footer");
  engine::Widget* narrowRank = mainPage_ ? engine::findWidgetByName(mainPage_, "rankView_1") : nullptr;
  if (pageKind_ == 1) {
    if (narrowRank) narrowRank->setPosition(-200, 347);
    if (footer) footer->setPosition(0, -91);
    if (rooms_) rooms_->setPosition(1295, 140);
    model_->hallPage = 0;
    changePageAnim(0);
    moveTo(footer, 0.2f, 0, 0, Easing::BackOut);
    moveTo(rooms_, 0.2f, 151, 140, Easing::SineOut);
    moveTo(narrowRank, 0.5f, 52, 347, Easing::BackOut);
    return;
  }
  if (footer) footer->setPosition(0, 0);
  moveTo(footer, 0.2f, 0, -91, Easing::BackOut);
  moveTo(rooms_, 0.2f, 1295, 140, Easing::SineOut);
  engine::Widget* strip = rankOpen_ && mainPage_ ? engine::findWidgetByName(mainPage_, "rankView") : narrowRank;
  auto* then = engine::CallFunc::create(engine::Callback<void()>(this, &HallBase::delayShowModeView));
  if (strip) {
    strip->runAction(engine::Sequence::create(
        engine::ActionEase::create(engine::MoveTo::create(0.2f, {-200, 347}), Easing::BackOut), then));
  } else {
    runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), then));
  }
}

void HallBase::delayShowModeView() {
  initModeView(pageMode_);
  changePageAnim(1);
}

void HallBase::changePageAnim(int kind) {
  auto place = [](engine::Widget* page, bool shown) {
    if (!page) return;
    page->setVisible(shown);
    page->setTouchEnabled(shown);
    page->setLocalZOrder(shown ? 1 : 0);
  };
  if (kind == 0) {
    if (roomsPage_) roomsPage_->setPosition(63, 223);
    moveTo(roomsPage_, 0.5f, 1300, 223, engine::Easing::BackInOut);
    model_->hallPage = 0;
    place(modePage_, false);
    place(mainPage_, true);
  } else if (kind == 1) {
    model_->hallPage = 1;
    place(modePage_, true);
    place(mainPage_, false);
  } else {
    model_->hallPage = kind == 4 ? 4 : 3;
    place(modePage_, false);
    place(mainPage_, false);
  }
}

void HallBase::initModeView(int mode) {
  pageMode_ = mode;
  if (!modePage_) return;
  if (variant_.fullFrame) {
    if (engine::Widget* top = find(bgView_, "top_bg")) top->setVisible(true);
    bind(find(modePage_, "back_btn"), &HallBase::touchModeBackEvent);
    bind(find(modePage_, "gold_bg"), &HallBase::touchHeadGoldBuyEvent);
    engine::Widget* diamonds = find(modePage_, "zuan_bg");
    showWidget(diamonds, false);
    diamondLabels_[1] = dynamic_cast<engine::TextBMFont*>(find(diamonds, "gold_num"));
    if (model_->shopOpen == 0) {
      showWidget(find(modePage_, "gold_bg"), false);
      showWidget(diamonds, false);
    }
    const PageTitles titles = titlesOf(mode);
    if (engine::Widget* tip = bind(find(modePage_, "tip"), &HallBase::touchTipButtonEvent)) {
      tip->setTag(mode);
      tip->setVisible(true);
      if (titles.tip) loadPicture(find(tip, "title"), titles.tip);
    }
    if (engine::Widget* friends = bind(find(modePage_, "friend_pk"), &HallBase::touchPkRoomEvent)) {
      showWidget(friends, model_->pkOpen != 0);
    }
    if (titles.title) loadPicture(engine::findWidgetByName(modePage_, "title"), titles.title);
    foldRankList();
    for (const char* name : kTileNames) {
      for (const std::string& tile : {std::string(name), std::string(name) + "_1"}) {
        if (engine::Widget* icon = find(find(roomsPage_, tile.c_str()), "icon")) icon->removeAllNodes();
      }
    }
  }
  switch (static_cast<PageMode>(mode)) {
    case PageMode::Zjh: dealJdFirstPageLayout(); break;
    case PageMode::NiuNiu: dealNiuNiuRoomPage(); break;
    case PageMode::CrazyNiuNiu: dealFKNiuNiuRoomPage(); break;
    default: break;  // no button opens the PinPinLe and PaoDeKuai pages, and the model keeps no venues of theirs
  }
  if (variant_.fullFrame) showXuanChangAnimationByType(1);
}

void HallBase::showXuanChangAnimationByType(int kind) {
  engine::Widget* quickStart = find(modePage_, "fastbegin_btn");
  if (kind == 1) {
    if (quickStart) quickStart->setPosition(640, -62);
    if (roomsPage_) roomsPage_->setPosition(1300, 223);
    moveTo(roomsPage_, 0.25f, 63, 223, engine::Easing::BackOut);
    if (quickStart) {
      quickStart->runAction(engine::Sequence::create(
          engine::DelayTime::create(0.2f),
          engine::ActionEase::create(engine::MoveTo::create(0.25f, {640, 82}), engine::Easing::BackOut)));
    }
  } else {
    if (roomsPage_) roomsPage_->setPosition(63, 223);
    moveTo(quickStart, 0.3f, 640, -62, engine::Easing::SineOut);
    moveTo(roomsPage_, 0.5f, 1300, 223, engine::Easing::BackInOut);
  }
}

void HallBase::dealJdFirstPageLayout() {
  model_->zjhMode = 0;
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchKavFastBeginEvent);
  std::vector<int> kept;
  for (int id : getRoomIDList(venueData(), variant_.zjhLists)) {
    const RQ_RoomModel* record = venue(id);
    if (record && record->status != kHiddenVenue && record->kind != kFriendVenueKind && record->kind != kPinPinLeKind) {
      kept.push_back(id);
    }
  }
  for (int row : {0, 1}) {
    for (int id : kept) refreshRoomInfo(row, id);
  }
}

void HallBase::dealNiuNiuRoomPage() {
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchNNFastBeginEvent);
  std::vector<int> ids = getNiuNiuRoomIDList(venueData());
  if (variant_.niuniuPageAddsCrazy) {
    for (int id : getFKNiuNiuRoomIDList(venueData())) ids.push_back(id);
  }
  long kept = 0;
  for (int id : ids) {
    const RQ_RoomModel* record = venue(id);
    if (!record || record->status == kHiddenVenue || record->kind != kNiuNiuVenue) continue;
    ++kept;
    refreshNiuNiuRoomInfo(id);
  }
  engine::logf("normalHallID.size；%ld", kept);
}

void HallBase::dealFKNiuNiuRoomPage() {
  registerTileArmatures();
  if (variant_.quickStartButton) setQuickStartButton(&HallBase::touchFKNNFastBeginEvent);
  std::vector<int> ids = getNiuNiuRoomIDList(venueData());
  for (int id : getFKNiuNiuRoomIDList(venueData())) ids.push_back(id);
  for (int id : ids) {
    const RQ_RoomModel* record = venue(id);
    if (record && record->status != kHiddenVenue && record->kind == kNiuNiuVenue) refreshFKNiuNiuRoomInfo(id);
  }
}

void HallBase::setQuickStartButton(void (HallBase::*handler)(engine::Widget*, TouchType)) {
  engine::Widget* button = bind(find(modePage_, "fastbegin_btn"), handler);
  if (!button) return;
  button->setTag(0);
  button->removeAllNodes();
  button->setOpacity(0);
  engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_ksks.ExportJson",
                                                                  {"zjh_hall/nn_dh_dt_ksks_p.plist"});
  if (engine::Armature* pill = engine::Armature::create("nn_dh_dt_ksks")) {
    pill->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    pill->getAnimation()->play("ksks");
    button->addNode(pill, 10);
  }
}

void HallBase::refreshRoomInfo(int row, int venueId) {
  const RQ_RoomModel* record = venue(venueId);
  if (!record) return;
  for (const TileLook& look : zjhTiles(row, venueId)) setTile(look, venueId);
}

void HallBase::refreshNiuNiuRoomInfo(int venueId) {
  const RQ_RoomModel* record = venue(venueId);
  if (!record) return;
  engine::logf("the refreshNiuNiuRoomInfo__%d", venueId);
  if (variant_.styledTiles) {
    if (std::optional<TileLook> look = niuNiuTile(PageMode::NiuNiu, venueId)) setTile(*look, venueId);
    return;
  }
  std::optional<std::string> name = reviewTile(venueId);
  engine::Widget* tile = name ? find(modePage_, name->c_str()) : nullptr;
  if (!tile) return;
  tile->setTag(venueId);
  bind(tile, &HallBase::touchNiuNiuPlayEvent);
  if (auto* entry = dynamic_cast<engine::Text*>(find(tile, "ruchang_label"))) {
    entry->setString("入场资格:" + moneyText(record->minMoney));
    entry->setLocalZOrder(1);
  }
  if (auto* base = dynamic_cast<engine::Text*>(find(tile, "dizhu_label"))) {
    base->setString("底注:" + moneyText(record->baseMoney));
    base->setLocalZOrder(1);
  }
}

void HallBase::refreshFKNiuNiuRoomInfo(int venueId) {
  if (!venue(venueId)) return;
  if (std::optional<TileLook> look = niuNiuTile(PageMode::CrazyNiuNiu, venueId)) setTile(*look, venueId);
}

void HallBase::setTile(const TileLook& look, int venueId) {
  engine::Widget* tile = find(roomsPage_, look.tile.c_str());
  const RQ_RoomModel* record = venue(venueId);
  if (!tile || !record) return;
  static constexpr void (HallBase::*kTaps[])(engine::Widget*, TouchType) = {
      &HallBase::touchNewPlaySceneEvent,   &HallBase::touchMiddlePlaySceneEvent, &HallBase::touchHighPlaySceneEvent,
      &HallBase::touchTuhaoPlaySceneEvent, &HallBase::touchNiuNiuPlayEvent,      &HallBase::touchFKNiuNiuPlayEvent};
  bind(tile, kTaps[static_cast<int>(look.tap)]);
  engine::Widget* icon = find(tile, "icon");
  if (icon) icon->removeAllNodes();
  if (look.glintTag != 0) setGlint(tile, look.glintTag);
  loadPicture(icon, look.firstIcon);
  loadPicture(icon, look.icon);
  loadPicture(find(tile, "room_type"), look.roomType);
  if (engine::Widget* badge = find(tile, "biqoqian")) {
    loadPicture(badge, look.badge);
    badge->setVisible(look.badgeVisible);
  }
  if (look.tag) tile->setTag(*look.tag);
  if (look.labels) setTileLabels(tile, *record, look.font);
}

void HallBase::setTileLabels(engine::Widget* tile, const RQ_RoomModel& record, const std::string& font) {
  if (auto* entry = dynamic_cast<engine::Text*>(find(tile, "ruchang_label"))) {
    entry->setString("入场: " + moneyText(record.minMoney));
    entry->setLocalZOrder(1);
  }
  if (auto* base = dynamic_cast<engine::TextBMFont*>(find(tile, "dizhu_label"))) {
    base->setFntFile(font);
    base->setString(moneyText(record.baseMoney));
    base->setLocalZOrder(1);
  }
}

void HallBase::setGlint(engine::Widget* tile, int tag) {
  engine::Widget* icon = find(tile, "icon");
  engine::Armature* glint = icon ? engine::Armature::create("dn_ejxc") : nullptr;
  if (!glint) return;
  glint->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
  glint->getAnimation()->setMovementEventCallFunc({this, &HallBase::modeAnimEnd});
  glint->getAnimation()->play("kav_lbc01");
  icon->addNode(glint, 0, tag);
}

void HallBase::modeAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string&) {
  if (!armature || event == engine::MovementEventType::Start) return;
  const int next = nextGlintTag(armature->getTag());
  if (next == 0) return;
  if (auto* icon = dynamic_cast<engine::Widget*>(armature->getParent())) icon->removeNode(armature);
  engine::Widget* tile = find(roomsPage_, glintTile(next).c_str());
  if (engine::Widget* icon = find(tile, "icon")) icon->removeAllNodes();
  setGlint(tile, next);
}

void HallBase::touchModeBackEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  if (sender) sender->setTouchEnabled(false);
  playClick();
  showXuanChangAnimationByType(0);
  pageKind_ = 1;
  scheduleOnce(&HallBase::delayShowAnimation, kPageDelay);
}

void HallBase::touchTipButtonEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended || !sender) return;
  playClick();
  const int help = helpTypeOf(sender->getTag());
  if (help >= 0) openWindow(HallWindow::NiuNiuHelp, this, help);
}

}  // namespace lobby
