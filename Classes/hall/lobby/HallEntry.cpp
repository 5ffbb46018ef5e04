// Every way from a hall into a room: tile taps, the venue rules with their charge offers, quick entry and quick
// start, the hundred-player buttons and deep links. The way ends at the table loader, which refuses a second
// start while one runs. A venue that the model holds no record of does nothing.

#include "core/Screens.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Composite.h"
#include "engine/action/Looks.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/RoomEntry.h"
#include "hall/lobby/VenueLists.h"

namespace lobby {
namespace {

constexpr const char* kClosedText = "很抱歉，该场目前暂不开放";
constexpr const char* kInRoomText = "您还在游戏中，请退出房间后再试！";
constexpr int kQuickStartCharge = 10;
constexpr int kGuidePictureTag = 10;
constexpr int kFriendRoomVenue = 10;
constexpr int kAllKillSpecial = 301;
constexpr int kBeautySpecial = 302;
constexpr int kZjhMustBlindTag = 4;  // tags above it are the "_1" tiles

void openTable(int roomType, int venueId) { core::screens().openTableLoader(roomType, venueId); }

/// Taps count on the touch end, after the click, with the tile back at its own size.
bool tileTapped(engine::Widget* sender, HallBase::TouchType type) {
  if (type != HallBase::TouchType::Ended) return false;
  playClick();
  if (sender) sender->setScale(1.0f);
  return true;
}

}  // namespace

void HallBase::enterGame(int venueId, int kind) {
  lastRoomId_ = venueId;
  switch (kind) {
    case EntryKind::Zjh: model_->lastGameKind = GameKind::Zjh; return enterNormalRoom(venueId);
    case EntryKind::ZjhAlt: model_->lastGameKind = GameKind::PaoDeKuai; return enterNormalRoom(venueId);
    case EntryKind::Special:
      if (venueId == kAllKillSpecial) return enterVenueMember("venue_allkill", RoomType::HundredBull, true, false);
      if (venueId == kBeautySpecial) return enterVenueMember("venue_beauty", RoomType::ZjhBeauty, false, false);
      return enterNormalRoom(venueId);
    case EntryKind::PinPinLe: return enterPinPinLeRoom(venueId);
    case EntryKind::PaoDeKuai: return enterPaoDeKuaiRoom(venueId);
    case EntryKind::NiuNiu: return enterNiuNiuRoom(venueId);
    case EntryKind::CrazyNiuNiu: return enterFKNiuNiuRoom(venueId);
    default: return;
  }
}

void HallBase::enterNormalRoom(int venueId) { enterWithRules(venueId, model_->lastGameKind, RoomType::Zjh); }

void HallBase::enterPinPinLeRoom(int venueId) {
  engine::logf("the room Id is %d", venueId);
  enterWithRules(venueId, entryRowFor(EntryKind::PinPinLe)->quickEntryKind, entryRowFor(EntryKind::PinPinLe)->roomType);
}

void HallBase::enterPaoDeKuaiRoom(int venueId) {
  const EntryRow row = *entryRowFor(EntryKind::PaoDeKuai);
  enterWithRules(venueId, row.quickEntryKind, row.roomType);
}

void HallBase::enterNiuNiuRoom(int venueId) {
  const EntryRow row = *entryRowFor(EntryKind::NiuNiu);
  enterWithRules(venueId, row.quickEntryKind, row.roomType);
}

void HallBase::enterFKNiuNiuRoom(int venueId) {
  const EntryRow row = *entryRowFor(EntryKind::CrazyNiuNiu);
  enterWithRules(venueId, row.quickEntryKind, row.roomType);
}

void HallBase::enterWithRules(int venueId, int quickEntryKind, int roomType) {
  const RQ_RoomModel* record = venue(venueId);
  switch (entryStep(record, model_->money)) {
    case EntryStep::Missing: return;
    case EntryStep::Closed: return core::screens().showToast(record->name + "目前暂不开放，敬请期特", 2);
    case EntryStep::TooPoor: lastMinimum_ = record->minMoney; return fastBuyCallBack(0);
    case EntryStep::TooRich: return fastEnterGame(quickEntryKind);
    case EntryStep::Enter: return openTable(roomType, venueId);
  }
}

void HallBase::fastBuyCallBack(int code) {
  if (code != 0) return;
  const ChargeRow row = chargeFor(variant_, lastRoomId_);
  engine::Callback<void(int)> result;
  if (row.withResult) result = {this, &HallBase::alertCallback};
  if (!core::screens().offerCharge(row.event, result)) model_->checkAddThreeMoney(lastMinimum_);
}

void HallBase::alertCallback(int code) {
  if (code == 0) model_->checkAddMoney();
}

void HallBase::czCallBack(int code) {
  if (code == 0) model_->checkAddMoney();
}

void HallBase::fastEnterGame(int kind) {
  std::optional<QuickEntryList> list = quickEntryList(kind, venueData(), variant_);
  std::optional<int> id;
  if (list)
    id = quickEntryPick(
        list->venues, [this](int venueId) { return venue(venueId); }, model_->money);
  if (!id) {
    core::screens().offerCharge(kQuickStartCharge, {});
    return;
  }
  openTable(list->roomType, *id);
}

void HallBase::fastBegin() {
  engine::logf("GameHll FastBegin hallLisetIndex ===== %d", model_->lastGameKind);
  model_->lastGameKind = gameKindOfPage(quickStartPage_, model_->lastGameKind);
  const int kind = model_->lastGameKind;
  std::optional<QuickEntryList> list = quickEntryList(kind, venueData(), variant_);
  if (!list) {
    // Nobody set a page or an earlier entry: the configuration's guide names the game.
    const int guide = engine::JsonView(hallLink().slotReply(Request::GameConfig))["data"]["guide"].asInt();
    if (guide == 0) return fastEnterGame(GameKind::Zjh);
    if (guide == 1) return fastEnterGame(GameKind::PaoDeKuai);
    if (!core::screens().offerCharge(kQuickStartCharge, {this, &HallBase::czCallBack})) model_->checkAddThreeMoney(0);
    return;
  }
  QuickStartPick pick = quickStartPick(
      list->venues, [this](int venueId) { return venue(venueId); }, model_->money);
  if (pick.venue) {
    if (std::optional<int> roomType = quickStartRoomType(kind))
      openTable(*roomType, withoutRichVenue(kind, *pick.venue));
    return;
  }
  if (!core::screens().offerCharge(kQuickStartCharge, {this, &HallBase::czCallBack})) {
    model_->checkAddThreeMoney(pick.lowestMinimum);
  }
}

void HallBase::quickStart(int page) {
  quickStartPage_ = page;
  fastBegin();
}

void HallBase::quickStartFrom(engine::Widget* sender, int page) {
  playClick();
  // The review hall's quick starts come from deep links only and never touch a widget.
  if (sender && variant_.fullFrame) {
    if (sender->getTag() == kGuidePictureTag) {
      sender->removeAllNodes();
      sender->setVisible(false);
      sender->setTouchEnabled(false);
      model_->guideFlag = 1;
      engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
      engine::KeyValueStore::shared().flush();
    } else {
      sender->runAction(
          engine::Sequence::create(engine::ScaleBy::create(0.1f, 1.1f), engine::ScaleBy::create(0.1f, 1 / 1.1f)));
    }
  }
  quickStart(page);
}

void HallBase::touchKavFastBeginEvent(engine::Widget* sender, TouchType type) {
  if (type == TouchType::Ended) quickStartFrom(sender, 1);
}
void HallBase::touchNNFastBeginEvent(engine::Widget* sender, TouchType type) {
  if (type == TouchType::Ended) quickStartFrom(sender, 4);
}
void HallBase::touchFKNNFastBeginEvent(engine::Widget* sender, TouchType type) {
  if (type == TouchType::Ended) quickStartFrom(sender, 5);
}

// ZJH tiles: a tag above 4 is a must-blind tile.
void HallBase::touchNewPlaySceneEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type)) return;
  model_->zjhMode = sender && sender->getTag() > kZjhMustBlindTag ? 1 : 0;
  enterGame(5, EntryKind::Zjh);
}
void HallBase::touchMiddlePlaySceneEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type)) return;
  model_->zjhMode = sender && sender->getTag() > kZjhMustBlindTag ? 1 : 0;
  enterGame(6, EntryKind::Zjh);
}
void HallBase::touchHighPlaySceneEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type)) return;
  model_->zjhMode = sender && sender->getTag() > kZjhMustBlindTag ? 1 : 0;
  enterGame(7, EntryKind::Zjh);
}
void HallBase::touchTuhaoPlaySceneEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type)) return;
  model_->zjhMode = sender && sender->getTag() > kZjhMustBlindTag ? 1 : 0;
  enterGame(8, EntryKind::Zjh);
}

// NiuNiu tiles carry their venue id; the normal hall's crazy-NiuNiu venues are above 4.
void HallBase::touchNiuNiuPlayEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type) || !sender) return;
  const int id = sender->getTag();
  enterGame(id, variant_.crazyKindAboveFour && id > 4 ? EntryKind::CrazyNiuNiu : EntryKind::NiuNiu);
}
void HallBase::touchFKNiuNiuPlayEvent(engine::Widget* sender, TouchType type) {
  if (!tileTapped(sender, type) || !sender) return;
  const int id = sender->getTag();
  enterGame(id, id > 4 ? EntryKind::CrazyNiuNiu : EntryKind::NiuNiu);
}

void HallBase::enterVenueMember(std::string_view member, int roomType, bool setsVenueId, bool setsHundredEntry) {
  const int id = venueData()[member]["id"].asInt();
  const RQ_RoomModel* record = venue(id);
  if (!record) return;
  if (record->status == kVenueClosed) return core::screens().showToast(kClosedText, 2);
  if (record->status != kVenueOpen) return;
  if (setsVenueId) model_->venueId = id;
  if (setsHundredEntry) model_->hundredEntry = true;
  if (roomType == RoomType::RedBlack) core::screens().setInRedBlackVenue(true);
  openTable(roomType, id);
}

void HallBase::touchBaiRenRoomEvent(engine::Widget* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (sender) sender->setScale(1.0f);
  if (!model_->hundredEntry && model_->money < model_->allkillBetLimit) {
    core::screens().showToast("金币高于" + std::to_string(model_->allkillBetLimit) + ",才能进入百人场下注~", 1);
    return;
  }
  if (!venuesKnown()) return waitFor(LookUp::HundredBull, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  enterVenueMember(variant_.bullVenue, RoomType::HundredBull, false, true);
}

void HallBase::touchRedBlackPkRoomEvent(engine::Widget*, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (!venuesKnown()) return waitFor(LookUp::RedBlack, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  enterVenueMember(variant_.redBlackVenue, RoomType::RedBlack, false, false);
}

void HallBase::touchKaiChuanRoomBtnEvent(engine::Widget*, TouchType type) {
  if (type != TouchType::Ended) return;
  playClick();
  if (!venuesKnown()) return hallLink().send(Request::VenueList);
  enterVenueMember("venue_dcx", RoomType::KaiChuan, false, true);
}

void HallBase::updateLoadHttpLookUp(float) {
  const bool waitsForGoods = pendingLookUp_ == LookUp::FirstPay;
  if (waitsForGoods ? !goodsKnown() : !venuesKnown()) return;
  switch (pendingLookUp_) {
    case LookUp::FirstPay:
      core::screens().closeBusy();
      if (variant_.firstPayLookUpCharges && model_->firstChargeDone == 0) core::screens().offerCharge(8, {});
      break;
    case LookUp::HundredBull:
      core::screens().closeBusy();
      enterVenueMember("venue_allkill", RoomType::HundredBull, true, false);
      break;
    case LookUp::QuickStartAfterList:
      core::screens().closeBusy();
      quickStart(variant_.quickStartPageFromFastPoint ? model_->fastPointRoom : 4);
      break;
    case LookUp::RedBlack:
      core::screens().closeBusy();
      enterVenueMember("venue_red_black", RoomType::RedBlack, false, false);
      break;
    case LookUp::BigWheel:
      core::screens().closeBusy();
      enterVenueMember("venue_bigwheel", RoomType::BigWheel, false, false);
      break;
    case LookUp::FruitMachine:
      core::screens().closeBusy();
      enterVenueMember("venue_fruit", RoomType::FruitMachine, false, false);
      break;
    case LookUp::ZjhPage:
    case LookUp::PinPinLePage:
    case LookUp::PaoDeKuaiPage:
    case LookUp::NiuNiuPage:
    case LookUp::CrazyNiuNiuPage: {
      if (!variant_.gameChoiceFirst && pendingLookUp_ != LookUp::NiuNiuPage) return;
      core::screens().closeBusy();
      constexpr std::pair<int, PageMode> kPages[] = {{LookUp::ZjhPage, PageMode::Zjh},
                                                     {LookUp::PinPinLePage, PageMode::PinPinLe},
                                                     {LookUp::PaoDeKuaiPage, PageMode::PaoDeKuai},
                                                     {LookUp::NiuNiuPage, PageMode::NiuNiu},
                                                     {LookUp::CrazyNiuNiuPage, PageMode::CrazyNiuNiu}};
      for (const auto& [code, mode] : kPages) {
        if (code != pendingLookUp_) continue;
        initModeView(static_cast<int>(mode));
        if (variant_.gameChoiceFirst) changePageAnim(1);
      }
      break;
    }
    default: return;  // set by nothing here: keeps waiting
  }
  unschedule(&HallBase::updateLoadHttpLookUp);
}

void HallBase::checkDeepLink(float) {
  engine::JsonView link(model_->deepLink);
  if (!link.has("data")) return;
  if (model_->inRoom) {
    core::screens().showToast(kInRoomText, 2);
  } else {
    // The Java side hands the data as text; a test or an older host may hand the object itself.
    const std::string text =
        link["data"].isObject() ? engine::compactJson(link["data"].value()) : link["data"].asString();
    engine::logf("g_deeplinkdata=>%s", text.c_str());
    const DeepLink actions = parseDeepLink(text);
    for (DeepLinkAction action : actions.actions) {
      switch (action) {
        case DeepLinkAction::HundredBull: touchBaiRenRoomEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::RedBlack: touchRedBlackPkRoomEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::KaiChuan: touchKaiChuanRoomBtnEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::NiuNiuQuickStart: touchNNFastBeginEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::ZjhQuickStart: touchKavFastBeginEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::FriendRoom:
          model_->inviteRoomId = actions.inviteRoomId;
          openTable(RoomType::FriendJoin, kFriendRoomVenue);
          break;
      }
    }
  }
  if (model_->deepLink.isObject()) model_->deepLink.removeMember("data");
  unschedule(&HallBase::checkDeepLink);
}

}  // namespace lobby
