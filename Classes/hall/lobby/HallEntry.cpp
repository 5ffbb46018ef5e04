// The ways from a hall's tiles into a room: the venue rules with their charge offers, quick entry and quick start.
// The way ends at the table loader, which refuses a second start while one runs. A venue that the model holds no
// record of does nothing.

#include "RQ_MyGUI/MyToast.h"
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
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

// These two ids of the `Special` kind go through `enterVenue` with a named member; other special
// ids take the normal room rules.
constexpr int kAllKillSpecial = 301;
constexpr int kBeautySpecial = 302;
constexpr int kZjhMustBlindTag = 4;  // tags above it are the "_1" tiles

}  // namespace

// Notes the venue, then sends the entry to the rules of its kind. `lastRoomId_` is written first
// because `fastBuyCallBack` picks the charge offer from it when the player turns out too poor.
void HallBase::enterGame(int venueId, int kind) {
  lastRoomId_ = venueId;
  switch (kind) {
    // `lastGameKind` has to be set before the call, since `enterNormalRoom` reads it as the
    // quick-entry kind. The next case does the same with its own kind.
    case EntryKind::Zjh: model_->lastGameKind = GameKind::Zjh; return enterNormalRoom(venueId);
    case EntryKind::ZjhAlt: model_->lastGameKind = GameKind::PaoDeKuai; return enterNormalRoom(venueId);
    case EntryKind::Special:
      if (venueId == kAllKillSpecial) {
        return enterVenue({.member = "venue_allkill", .roomType = RoomType::HundredBull, .setsVenueId = true});
      }
      if (venueId == kBeautySpecial) return enterVenue({.member = "venue_beauty", .roomType = RoomType::ZjhBeauty});
      return enterNormalRoom(venueId);
    case EntryKind::PinPinLe: return enterPinPinLeRoom(venueId);
    case EntryKind::PaoDeKuai: return enterPaoDeKuaiRoom(venueId);
    case EntryKind::NiuNiu: return enterNiuNiuRoom(venueId);
    case EntryKind::CrazyNiuNiu: return enterFKNiuNiuRoom(venueId);
    default: return;
  }
}

// Both kinds that come here share one room type; `lastGameKind` just decides which list a player
// too rich for the venue is sent to.
void HallBase::enterNormalRoom(int venueId) { enterWithRules(venueId, model_->lastGameKind, RoomType::Zjh); }

void HallBase::enterPinPinLeRoom(int venueId) {
  engine::logf("the room Id is %d", venueId);
  // The result is dereferenced unchecked, so `entryRowFor` must keep a row for this kind. The same
  // holds for the three methods below.
  const EntryRow row = *entryRowFor(EntryKind::PinPinLe);
  enterWithRules(venueId, row.quickEntryKind, row.roomType);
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

// Shared end of the per-kind entries: compares the venue's record with the player's money, then
// opens the table, offers a charge, or moves the player to a quick entry of the same kind.
void HallBase::enterWithRules(int venueId, int quickEntryKind, int roomType) {
  const RQ_RoomModel* record = venue(venueId);
  switch (entryStep(record, model_->money)) {
    // The cases below read `record`, so a null record has to end here.
    case EntryStep::Missing: return;
    case EntryStep::Closed: return MyToast::show(record->name + "目前暂不开放，敬请期特", 2);
    // The minimum is saved for the fallback in `fastBuyCallBack`, which takes no amount itself.
    // Code 0 means go ahead, so the offer comes without asking first.
    case EntryStep::TooPoor: lastMinimum_ = record->minMoney; return fastBuyCallBack(0);
    case EntryStep::TooRich: return fastEnterGame(quickEntryKind);
    case EntryStep::Enter: return core::screens().openTableLoader(roomType, venueId);
  }
}

// The charge row depends on the hall variant and the last venue. A row without `withResult` leaves
// the callback empty, so `alertCallback` is not passed on. If the offer is not made, the model's
// check runs with the minimum that the player missed.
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
  std::optional<QuickEntryList> list;
  // A kind above the variant's last quick-entry kind leaves the list empty, which ends in the same
  // charge offer as a list with no fitting venue.
  if (kind <= variant_.lastQuickEntryKind) list = quickEntryList(kind, venueData(), variant_.zjhLists);
  std::optional<int> id;
  if (list)
    id = quickEntryPick(
        list->venues, [this](int venueId) { return venue(venueId); }, model_->money);
  if (!id) {
    core::screens().offerCharge(kChargeNoRoomFits, {});
    return;
  }
  // An id is looked for only when there is a list, so `list` holds a value here.
  core::screens().openTableLoader(list->roomType, *id);
}

void HallBase::fastBegin() {
  engine::logf("GameHll FastBegin hallLisetIndex ===== %d", model_->lastGameKind);
  // The kind worked out from the page is stored back, so it also becomes the starting value for
  // the next quick start.
  model_->lastGameKind = gameKindOfPage(quickStartPage_, model_->lastGameKind);
  const int kind = model_->lastGameKind;
  std::optional<QuickEntryList> list = quickEntryList(kind, venueData(), variant_.zjhLists);
  if (!list) {
    // Nobody set a page or an earlier entry: the configuration's guide names the game.
    const int guide = engine::JsonView(hallLink().slotReply(Request::GameConfig))["data"]["guide"].asInt();
    if (guide == 0) return fastEnterGame(GameKind::Zjh);
    if (guide == 1) return fastEnterGame(GameKind::PaoDeKuai);
    // A guide other than 0 or 1 names no game to enter. No venue was compared, so the fallback
    // check gets a minimum of 0.
    if (!core::screens().offerCharge(kChargeNoRoomFits, {this, &HallBase::czCallBack})) model_->checkAddThreeMoney(0);
    return;
  }
  QuickStartPick pick = quickStartPick(
      list->venues, [this](int venueId) { return venue(venueId); }, model_->money);
  // A venue that fits ends the search even when `quickStartRoomType` has no room type for the
  // kind: no table opens then, and no charge is offered either.
  if (pick.venue) {
    if (std::optional<int> roomType = quickStartRoomType(kind))
      core::screens().openTableLoader(*roomType, withoutRichVenue(kind, *pick.venue));
    return;
  }
  if (!core::screens().offerCharge(kChargeNoRoomFits, {this, &HallBase::czCallBack})) {
    // No venue fitted, so the fallback uses the lowest minimum that the pick found in the list.
    model_->checkAddThreeMoney(pick.lowestMinimum);
  }
}

void HallBase::quickStart(int page) {
  quickStartPage_ = page;
  fastBegin();
}

void HallBase::quickStartFrom(engine::Widget* sender, int page) {
  playClick();
  // The review hall's quick starts never touch a widget.
  if (sender && variant_.fullFrame) {
    // Tapping the guide picture removes it and stores the flag in the model and on the device; the
    // quick start below still follows.
    if (sender->getTag() == kGuidePictureTag) {
      sender->removeAllNodes();
      sender->setVisible(false);
      sender->setTouchEnabled(false);
      model_->guideFlag = 1;
      engine::KeyValueStore::shared().setInt("Defaults_Guide_Flag", 1);
      engine::KeyValueStore::shared().flush();
    } else {
      // A short pulse. `ScaleBy` is relative, so the factors 1.1 and 1 / 1.1 cancel out and a
      // button at scale 1.0 goes to 1.1 and back.
      sender->runAction(
          engine::Sequence::create(engine::ScaleBy::create(0.1f, 1.1f), engine::ScaleBy::create(0.1f, 1 / 1.1f)));
    }
  }
  quickStart(page);
}

void HallBase::touchKavFastBeginEvent(engine::Widget* sender, TouchType type) {
  // Compares the touch type directly instead of calling `tapped`, because `quickStartFrom` plays
  // the click itself and it would sound twice.
  if (type == TouchType::Ended) quickStartFrom(sender, 1);
}
void HallBase::touchNNFastBeginEvent(engine::Widget* sender, TouchType type) {
  if (type == TouchType::Ended) quickStartFrom(sender, 4);
}
void HallBase::touchFKNNFastBeginEvent(engine::Widget* sender, TouchType type) {
  if (type == TouchType::Ended) quickStartFrom(sender, 5);
}

void HallBase::enterZjhTile(engine::Widget* sender, TouchType type, int venueId) {
  if (!tappedAtRest(sender, type)) return;
  // Tag 4 gives mode 0 and tag 5 gives mode 1; a call without a sender also gives 0. The mode is
  // set before `enterGame`, which may open the table at once.
  model_->zjhMode = sender && sender->getTag() > kZjhMustBlindTag ? 1 : 0;
  enterGame(venueId, EntryKind::Zjh);
}

// These four tiles stand for fixed venue ids, 5 to 8, so the tag is free to tell the two modes
// apart.
void HallBase::touchNewPlaySceneEvent(engine::Widget* sender, TouchType type) { enterZjhTile(sender, type, 5); }
void HallBase::touchMiddlePlaySceneEvent(engine::Widget* sender, TouchType type) { enterZjhTile(sender, type, 6); }
void HallBase::touchHighPlaySceneEvent(engine::Widget* sender, TouchType type) { enterZjhTile(sender, type, 7); }
void HallBase::touchTuhaoPlaySceneEvent(engine::Widget* sender, TouchType type) { enterZjhTile(sender, type, 8); }

// NiuNiu tiles carry their venue id; the normal hall's crazy-NiuNiu venues are above 4.
void HallBase::touchNiuNiuPlayEvent(engine::Widget* sender, TouchType type) {
  if (!tappedAtRest(sender, type) || !sender) return;
  const int id = sender->getTag();
  // Where the variant sets `crazyKindAboveFour`, tag 4 enters NiuNiu and tag 5 the crazy kind;
  // without it both enter NiuNiu.
  enterGame(id, variant_.crazyKindAboveFour && id > 4 ? EntryKind::CrazyNiuNiu : EntryKind::NiuNiu);
}
void HallBase::touchFKNiuNiuPlayEvent(engine::Widget* sender, TouchType type) {
  if (!tappedAtRest(sender, type) || !sender) return;
  const int id = sender->getTag();
  // The split at 4 applies here in every variant, unlike in `touchNiuNiuPlayEvent`.
  enterGame(id, id > 4 ? EntryKind::CrazyNiuNiu : EntryKind::NiuNiu);
}

void HallBase::touchPinPinPlayEvent(engine::Widget* sender, TouchType type) {
  if (tappedAtRest(sender, type) && sender) enterGame(sender->getTag(), EntryKind::PinPinLe);
}

void HallBase::touchPaodekuaiPlayEvent(engine::Widget* sender, TouchType type) {
  if (tappedAtRest(sender, type) && sender) enterGame(sender->getTag(), EntryKind::PaoDeKuai);
}

}  // namespace lobby
