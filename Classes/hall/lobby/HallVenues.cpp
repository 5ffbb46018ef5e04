// The ways into the rooms that have one venue each (the hundred-player games, and the big wheel and the fruit
// machine that no button shows), the venue look-up that they wait for, and deep links.

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "core/Screens.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/base/Log.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/RoomEntry.h"

namespace lobby {
namespace {

constexpr const char* kClosedText = "很抱歉，该场目前暂不开放";
constexpr const char* kInRoomText = "您还在游戏中，请退出房间后再试！";
// The page number that gameKindOfPage maps to NiuNiu.
constexpr int kNiuNiuQuickStartPage = 4;

constexpr VenueEntry kKaiChuan{.member = "venue_dcx", .roomType = RoomType::KaiChuan, .setsHundredEntry = true};
constexpr VenueEntry kBigWheel{.member = "venue_bigwheel", .roomType = RoomType::BigWheel};
constexpr VenueEntry kFruitMachine{.member = "venue_fruit", .roomType = RoomType::FruitMachine};
// What the venue look-up enters once the list is there.
constexpr VenueEntry kBullAfterList{.member = "venue_allkill", .roomType = RoomType::HundredBull, .setsVenueId = true};
constexpr VenueEntry kRedBlackAfterList{.member = "venue_red_black", .roomType = RoomType::RedBlack};

}  // namespace

// Enters the venue that the list names under entry.member. An unknown venue or an unexpected
// status ends it silently; only a closed one tells the player.
void HallBase::enterVenue(const VenueEntry& entry) {
  const int id = venueData()[entry.member]["id"].asInt();
  const RQ_RoomModel* record = venue(id);
  if (!record) return;
  if (record->status == kVenueClosed) return MyToast::show(kClosedText, 2);
  if (record->status != kVenueOpen) return;
  // The model's flags change only after every check has passed, so a refused entry leaves them as
  // they were. They are set before the loader opens, so that they already hold when the room
  // starts loading.
  if (entry.setsVenueId) model_->venueId = id;
  if (entry.setsHundredEntry) model_->hundredEntry = true;
  if (entry.marksRedBlack) model_->inRedBlackVenue = true;
  core::screens().openTableLoader(entry.roomType, id);
}

// While the list is missing only the code is kept and the entry is dropped. updateLoadHttpLookUp
// later chooses an entry of its own by that code, so a new venue needs a case there as well.
void HallBase::enterVenueWhenKnown(int code, const VenueEntry& entry) {
  if (!venuesKnown()) return waitFor(code, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  enterVenue(entry);
}

void HallBase::touchBaiRenRoomEvent(engine::Widget* sender, TouchType type) {
  if (!tappedAtRest(sender, type)) return;
  // The gold limit holds only while hundredEntry is unset. With a limit of 5,000, a player with
  // 4,999 is refused and one with 5,000 goes on. It is checked before the list is asked for, so a
  // refused tap starts no wait.
  if (!model_->hundredEntry && model_->money < model_->allkillBetLimit) {
    MyToast::show("金币高于" + std::to_string(model_->allkillBetLimit) + ",才能进入百人场下注~", 1);
    return;
  }
  enterVenueWhenKnown(LookUp::HundredBull,
                      {.member = variant_.bullVenue, .roomType = RoomType::HundredBull, .setsHundredEntry = true});
}

void HallBase::touchRedBlackPkRoomEvent(engine::Widget*, TouchType type) {
  if (!tappedAtRest(nullptr, type)) return;
  enterVenueWhenKnown(LookUp::RedBlack,
                      {.member = variant_.redBlackVenue, .roomType = RoomType::RedBlack, .marksRedBlack = true});
}

// Only asks for the list when it is not there; a deep link is its only way in.
void HallBase::touchKaiChuanRoomBtnEvent(engine::Widget*, TouchType type) {
  if (!tappedAtRest(nullptr, type)) return;
  if (!venuesKnown()) return hallLink().send(Request::VenueList);
  enterVenue(kKaiChuan);
}

void HallBase::touchBigWheelEvent(engine::Widget*, TouchType type) {
  if (tappedAtRest(nullptr, type)) enterVenueWhenKnown(LookUp::BigWheel, kBigWheel);
}

void HallBase::touchFruitMachineEvent(engine::Widget*, TouchType type) {
  if (tappedAtRest(nullptr, type)) enterVenueWhenKnown(LookUp::FruitMachine, kFruitMachine);
}

void HallBase::touchKavRoomBtnEvent(engine::Widget*, TouchType type) {
  if (!tappedAtRest(nullptr, type)) return;
  if (!venuesKnown()) return waitFor(LookUp::NiuNiuPage, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  initModeView(static_cast<int>(PageMode::Zjh));
}

void HallBase::touchFastBeginEvent(engine::Widget*, TouchType type) {
  if (!tappedAtRest(nullptr, type)) return;
  if (!venuesKnown()) {
    return waitFor(LookUp::QuickStartAfterList, Request::VenueList, &HallBase::updateLoadHttpLookUp);
  }
  fastBegin();
}

// Polls until the awaited reply is there, then finishes what the tap began. An early return leaves
// it scheduled and the loading sign up; a handled case runs on to the unschedule at the end.
void HallBase::updateLoadHttpLookUp(float) {
  // The first-pay button waits for the goods list, all other codes for the venue list.
  const bool waitsForGoods = pendingLookUp_ == LookUp::FirstPay;
  if (waitsForGoods ? !goodsKnown() : !venuesKnown()) return;
  std::optional<PageMode> page;
  switch (pendingLookUp_) {
    case LookUp::FirstPay:
      Loading::stopLoading1();
      // The wait ends here whether or not the offer is made. It is made only in a hall whose
      // variant asks for it, and only while the first charge isn't done.
      if (variant_.firstPayLookUpCharges && model_->firstChargeDone == 0) {
        core::screens().offerCharge(kChargeFirstChargeUnpaid, {});
      }
      break;
    case LookUp::HundredBull:
      Loading::stopLoading1();
      enterVenue(kBullAfterList);
      break;
    case LookUp::QuickStartAfterList:
      Loading::stopLoading1();
      // The review hall starts from the model's fastPointRoom, the normal hall from page 4.
      quickStart(variant_.quickStartPageFromFastPoint ? model_->fastPointRoom : kNiuNiuQuickStartPage);
      break;
    case LookUp::RedBlack:
      Loading::stopLoading1();
      enterVenue(kRedBlackAfterList);
      break;
    case LookUp::BigWheel:
      Loading::stopLoading1();
      enterVenue(kBigWheel);
      break;
    case LookUp::FruitMachine:
      Loading::stopLoading1();
      enterVenue(kFruitMachine);
      break;
    // The page cases only name their page; the shared block after the switch stops the loading
    // sign and opens it.
    case LookUp::ZjhPage: page = PageMode::Zjh; break;
    case LookUp::PinPinLePage: page = PageMode::PinPinLe; break;
    case LookUp::PaoDeKuaiPage: page = PageMode::PaoDeKuai; break;
    case LookUp::NiuNiuPage: page = PageMode::NiuNiu; break;
    case LookUp::CrazyNiuNiuPage:
      if (!variant_.gameChoiceFirst) return;  // the review hall has no such page: keeps waiting
      page = PageMode::CrazyNiuNiu;
      break;
    default: return;  // set by nothing here: keeps waiting
  }
  if (page) {
    Loading::stopLoading1();
    // The page is built before changePageAnim moves to it, so its tiles are in place when it
    // slides in.
    initModeView(static_cast<int>(*page));
    // The review hall shows its NiuNiu page where it stands.
    if (variant_.gameChoiceFirst || *page != PageMode::NiuNiu) changePageAnim(1);
  }
  unschedule(&HallBase::updateLoadHttpLookUp);
}

// Without "data" it returns still scheduled and looks again on the next call. Once data is found
// the link is used up, even if the player is in a room and gets only the message.
void HallBase::checkDeepLink(float) {
  engine::JsonView link(model_->deepLink);
  if (!link.has("data")) return;
  if (model_->inRoom) {
    MyToast::show(kInRoomText, 2);
  } else {
    // The Java side hands the data as text; a test or an older host may hand the object itself.
    const std::string text =
        link["data"].isObject() ? engine::compactJson(link["data"].value()) : link["data"].asString();
    engine::logf("g_deeplinkdata=>%s", text.c_str());
    const DeepLink actions = parseDeepLink(text);
    for (DeepLinkAction action : actions.actions) {
      switch (action) {
        // The link goes through the button handlers with a null sender and an ended touch, so it
        // meets the same checks as a tap, such as the gold limit, and may start the same wait for
        // the venue list.
        case DeepLinkAction::HundredBull: touchBaiRenRoomEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::RedBlack: touchRedBlackPkRoomEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::KaiChuan: touchKaiChuanRoomBtnEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::NiuNiuQuickStart: touchNNFastBeginEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::ZjhQuickStart: touchKavFastBeginEvent(nullptr, TouchType::Ended); break;
        case DeepLinkAction::FriendRoom:
          // Stored before the loader opens, so that the join room can find it in the model.
          model_->inviteRoomId = actions.inviteRoomId;
          core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
          break;
      }
    }
  }
  // Removing the member keeps the same link from running again when this check is next scheduled.
  // The type test comes first because only an object has members to remove.
  if (model_->deepLink.isObject()) model_->deepLink.removeMember("data");
  unschedule(&HallBase::checkDeepLink);
}

}  // namespace lobby
