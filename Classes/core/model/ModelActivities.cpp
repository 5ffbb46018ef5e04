// The activity pictures that open by themselves after login, one after another, and what a tap on one does.
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_RoomModel.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"

namespace {

/// What a confirmed activity leads to.
enum ActivityAction : int {
  kOutsidePage = 0,
  kHundredBullVenue = 1,
  kDragonTigerVenue = 2,
  kQuickBuy = 3,
  kQuickStartKind4 = 4,
  kQuickStartKind1 = 5,
};

constexpr int kActivityListRequest = 1114;

constexpr const char* kGuestWarning =
    "亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的游戏数据（包含付费数据）将在删除游戏、更换设备后清空！"
    "为保障您的虚拟财产安全，以及让您获得更完善的游戏体验，我们强烈建议您到个人中心的账号安全绑定手机号码进行游戏！";

}  // namespace

// Leaves the queue untouched while a re-login alert or the activity page is up, so a later call
// can still show the waiting pictures.
void RQ_ZJHModel::showActivityInHtml(bool) {
  if (reloginAlertUp || activityPageOpen) return;
  continueActivityQueue();
}

// Shows at most one picture per call and returns; showActivityCallback calls it again for the next
// one. The first-charge offer is reached only when the queue has run empty without a picture to
// show.
void RQ_ZJHModel::continueActivityQueue() {
  core::ModelTransport& link = core::transport();
  while (!autoActivityQueue.empty()) {
    int id = autoActivityQueue.front();
    autoActivityQueue.pop_front();
    Utils::log("the auto actId is %d", id);
    if (link.hasWebImage(id)) {
      // Set before the picture opens, because the callback receives only a result code and finds
      // its activity through this field.
      currentActivityId = id;
      core::screens().showActivityPicture(id, {this, &RQ_ZJHModel::showActivityCallback});
      return;
    }
    // Skipped this time; its picture will be there the next time the queue runs.
    link.doGetWebImageByUrl(id, id, link.getWebImgShortPath(id));
  }
  if (!firstChargeOfferPending) return;
  // Cleared before the offer is made, so this offer is not repeated on later runs until the flag
  // is set again.
  firstChargeOfferPending = false;
  // The offer is tried first whatever the switch says; the guest warning appears only when
  // offerCharge returns false and safeTipSwitch is 1.
  if (!core::screens().offerCharge(kChargeLoginChainEnd, {}) && safeTipSwitch == 1) {
    core::AlertRequest alert;
    alert.text = kGuestWarning;
    alert.frame = 1;
    core::screens().showAlert(alert);
  }
}

// Any code but 1 moves on to the next picture. A confirmed one stops the chain, and the ids still
// queued wait for the next run.
void RQ_ZJHModel::showActivityCallback(int code) {
  constexpr int kConfirmed = 1;
  if (code != kConfirmed) {
    continueActivityQueue();
    return;
  }
  auto action = autoActivityActions.find(currentActivityId);
  // An activity without a recorded action does nothing when confirmed.
  if (action != autoActivityActions.end()) actOnActivity(action->second);
}

void RQ_ZJHModel::actOnActivity(int action) {
  core::Screens& screens = core::screens();
  switch (action) {
    case kOutsidePage: core::transport().doShowOutActivity(currentActivityId); break;
    case kHundredBullVenue:
      // With the venue switched off the tap has no effect, not even a message.
      if (allkillOpen == 1) enterActivityVenue("venue_brnn", RoomType::HundredBull);
      break;
    case kDragonTigerVenue: enterActivityVenue("venue_lhd", RoomType::RedBlack); break;
    case kQuickBuy: screens.openQuickBuy(kQuickBuyLevel); break;
    case kQuickStartKind4: screens.quickStartInHall(4); break;
    case kQuickStartKind1: screens.quickStartInHall(1); break;
    default:
      // Actions outside 0 to 5 lead to the activity centre, but only once the activity list reply
      // has been parsed.
      if (core::transport().slot(kActivityListRequest).status == kSlotParsed) {
        screens.openActivityCentre(currentActivityId);
      }
      break;
  }
}

// Takes the venue's id from the venue list reply by member name, then looks that id up in the
// model's own venues. An unknown or null venue ends the call silently.
void RQ_ZJHModel::enterActivityVenue(const char* venueMember, int roomType) {
  engine::JsonView venueList(core::transport().slot(kVenueListRequest).respValue);
  int id = venueList["data"][venueMember]["id"].asInt();
  auto venue = venues.find(id);
  if (venue == venues.end() || !venue->second) return;
  if (venue->second->status == kVenueClosed) {
    core::screens().showToast("很抱歉，该场目前暂不开放", 2);
    return;
  }
  // Only the closed status gets a message; any other status that is not open is refused without
  // one.
  if (venue->second->status != kVenueOpen) return;
  // The entry flags change only after all checks have passed, so a refused entry leaves them as
  // they were. Any room type other than HundredBull counts as the red-black venue.
  if (roomType == RoomType::HundredBull) {
    hundredEntry = true;
  } else {
    inRedBlackVenue = true;
  }
  core::screens().openTableLoader(roomType, id);
}

void RQ_ZJHModel::showActInHtml() { core::transport().doActShown(); }
