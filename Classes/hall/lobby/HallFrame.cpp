// The hall's frame: the layout binding of the top bar, the footer, the game buttons and the offers, and the page
// refresh that keeps them up to date.

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/Screens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/ChargeEvents.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

// Used when the avatar changes later; the first one takes its size from the variant.
constexpr int kRefreshedAvatarSize = 80;
constexpr const char* kLoadingText = "数据加载中~";

}  // namespace

// A null parent gives null, so look-ups can be nested: a missing panel makes everything sought
// inside it null too.
engine::Widget* HallBase::find(engine::Node* parent, const char* name) const {
  return parent ? engine::seekWidgetByName(parent, name) : nullptr;
}

// Hands the widget back, or null if there was none, so that finding, binding and keeping a button
// fit in one expression. It also turns touch on, so a button that must stay closed has to be
// switched off after the call.
engine::Widget* HallBase::bind(engine::Widget* widget, void (HallBase::*handler)(engine::Widget*, TouchType)) {
  if (!widget) return nullptr;
  widget->setTouchEnabled(true);
  widget->addTouchEventListener({this, handler});
  return widget;
}

// Changes visibility and touch together, so a hidden button takes no taps.
void HallBase::showWidget(engine::Widget* widget, bool shown) {
  if (!widget) return;
  widget->setVisible(shown);
  widget->setTouchEnabled(shown);
}

// Either a fresh list or a cached one is enough. The buttons test this before they wait, and the
// poller tests it on each tick.
bool HallBase::goodsKnown() const { return model_->goodsReady || model_->goodsCached; }
bool HallBase::venuesKnown() const { return model_->venuesReady || model_->venuesCached; }

void HallBase::waitFor(int code, int request, void (HallBase::*poller)(float), bool busy) {
  // Another look-up takes the start-up one's place, and with it its pop-up: the sheets need not wait for it.
  if (code != LookUp::StartupConfig || poller != &HallBase::updateLookUpHttpData) startAwaitedSheets();
  // There is one slot for the pending code, so a new look-up replaces the one before it. It is
  // written before the poller is scheduled, because the poller chooses its branch by it.
  pendingLookUp_ = code;
  // The loading display started here has to be stopped by whoever finishes the wait, as the goods
  // cases of `updateLookUpHttpData` do.
  if (busy) Loading::startLoading1(kLoadingText);
  hallLink().send(request);
  schedule(poller);
}

void HallBase::alert(const std::string& text, int frame, int type, void (HallBase::*callback)(int)) {
  RQ_CommAlert* alert = RQ_CommAlert::start(frame, type);
  // When no alert can be started, the text is dropped and the callback is not attached, so a
  // caller gets no answer.
  if (!alert) return;
  alert->setContent(text.c_str(), 28);
  if (callback) alert->setSelector(this, callback);
}

// Differs from `alert` in who answers: the choice goes to the model's `alertQuitCallback`, not to
// a method of the hall.
void HallBase::quitAlert(const std::string& text) {
  RQ_CommAlert* alert = RQ_CommAlert::start(0, 0);
  if (!alert) return;
  alert->setContent(text.c_str(), 28);
  alert->setSelector(model_, &RQ_ZJHModel::alertQuitCallback);
}

// The pages as the hall's frame shows them, and its footer.
void HallBase::bindPages() {
  if (mainPage_) {
    mainPage_->setTouchEnabled(true);
    mainPage_->setLocalZOrder(1);
  }
  // `bindFirstPay` and `bindTopBoxes` search this page as well, so it has to be found before they
  // run.
  modePage_ = find(root_, "mode_page");
  if (modePage_) {
    modePage_->setTouchEnabled(!variant_.mainPageTouchable);
    // The review hall's tiles stand in the page itself.
    if (variant_.styledTiles) roomsPage_ = find(modePage_, "roomsPage");
  }
  if (mainPage_) {
    // Replaces the touch setting made above. The main page and the mode page get opposite values:
    // with `mainPageTouchable` true the main page takes touches and the mode page does not.
    mainPage_->setTouchEnabled(variant_.mainPageTouchable);
    mainPage_->setLocalZOrder(1);
  }
  bindFooter();
}

void HallBase::bindFooter() {
  engine::Widget* footer = find(mainPage_, "footer");
  engine::Widget* shop = bind(find(footer, "shop_btn"), &HallBase::touchShopBtnEvent);
  bind(find(footer, "setting_btn"), &HallBase::touchSetBtnEvent);
  engine::Widget* task = bind(find(footer, "task_btn"), &HallBase::touchTaskBtnEvent);
  engine::Widget* mail = bind(find(footer, "email_btn"), &HallBase::touchEmailBtnEvent);
  // The dots are kept because `updatePageInfo` shows or hides them by the finished tasks and the
  // unread mail.
  taskDot_ = find(task, "dot");
  mailDot_ = find(mail, "dot");
  // The remaining buttons belong to the full frame; other halls keep the four bound above.
  if (!variant_.fullFrame) return;

  if (shop) {
    // The layout's own picture gives way to an animation, while the button stays as the touch
    // area. The armature sits at half the content size, so a button of 120 by 80 has it at (60,
    // 40).
    shop->removeAllNodes();
    shop->setOpacity(0);
    // The file has to be registered before `create` can find the armature by its name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_shop.ExportJson");
    if (engine::Armature* glow = engine::Armature::create("nn_dh_dt_shop")) {
      glow->setPosition(shop->getContentSize().width / 2, shop->getContentSize().height / 2);
      glow->getAnimation()->play("shop");
      shop->addNode(glow, 10);
    }
    if (model_->shopOpen == 0) showWidget(shop, false);
  }
  if (engine::Widget* rank = bind(find(footer, "rank_btn"), &HallBase::touchRankBtnEvent)) {
    // The switch is tested after `bind`, which has just turned touch on; the other way round, a
    // closed button would take taps again.
    if (model_->rankOpen == 0) showWidget(rank, false);
  }
  if (engine::Widget* act = bind(find(footer, "act_btn"), &HallBase::touchActBtnEvent)) {
    if (model_->acStatus == 0) showWidget(act, false);
  }
  if (engine::Widget* friends = bind(find(mainPage_, "friend_pk"), &HallBase::touchPkRoomEvent)) {
    friends->setVisible(true);
    if (model_->pkOpen == 0) showWidget(friends, false);
  }
  if (engine::Widget* bank = bind(find(footer, "bank_btn"), &HallBase::touchBankBtnEvent)) {
    if (model_->bankOpen == 0) showWidget(bank, false);
  }
}

// Every game picture is a node of "dn_room_btn", each movement drawing its own tile at its own offset from it, so
// that all of them go with its visibility; the other buttons are the touch areas over them.
void HallBase::bindGameButtons() {
  if (!variant_.fullFrame) return;
  rooms_ = find(mainPage_, "rooms");
  if (!rooms_) return;
  rooms_->setLocalZOrder(1);
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_dn.ExportJson", {"zjh_hall/nn_dh_dt_dn_ntr_p.plist"});
  // Centres one looping or single movement of the shared armature on a button; if the armature
  // cannot be made, the button is left without that picture.
  auto addPicture = [](engine::Widget* button, const char* movement) {
    if (engine::Armature* picture = engine::Armature::create("nn_dh_dt_dn")) {
      picture->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      picture->getAnimation()->play(movement);
      button->addNode(picture, 10);
    }
  };
  engine::Widget* niuniu = bind(find(rooms_, "dn_room_btn"), &HallBase::touchNiuNiuEvent);
  if (niuniu) {
    niuniu->removeAllNodes();
    niuniu->setOpacity(0);
    addPicture(niuniu, "kpqz");
    // The picture and the handler of `zjh_room_btn` below both depend on `generalOpen`: 1 shows
    // "kav" with `touchStandModeEvent`, other values show "fknn" with `touchFKNiuNiuEvent`. Change
    // one and the other has to follow.
    addPicture(niuniu, model_->generalOpen == 1 ? "kav" : "fknn");
    if (model_->nnOpen == 0) showWidget(niuniu, false);
  }
  engine::Widget* zjh = find(rooms_, "zjh_room_btn");
  if (zjh) {
    zjh->setOpacity(0);
    zjh->setVisible(true);
    bind(zjh, model_->generalOpen == 1 ? &HallBase::touchStandModeEvent : &HallBase::touchFKNiuNiuEvent);
  }
  armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_dn.ExportJson", {"zjh_hall/nn_dh_dt_dn_ntr_p2.plist"});

  engine::Widget* redBlack = find(rooms_, "brhh_room_btn");
  if (redBlack) {
    redBlack->removeAllNodes();
    redBlack->setOpacity(0);
    if (model_->redblackOpen == 1) {
      // The picture goes on the NiuNiu button but the touch handler on this one, so the two must
      // keep matching places.
      if (niuniu) addPicture(niuniu, "lhd");
      redBlack->setVisible(true);
      bind(redBlack, &HallBase::touchRedBlackPkRoomEvent);
    } else {
      showWidget(redBlack, false);
    }
  }
  engine::Widget* bull = find(rooms_, "brzjh_room_btn");
  if (bull) {
    bull->setOpacity(0);
    if (model_->allkillOpen == 1) {
      if (niuniu) addPicture(niuniu, "brnn");
      bull->setVisible(true);
      bind(bull, &HallBase::touchBaiRenRoomEvent);
    } else {
      showWidget(bull, false);
      // Without either hundred-player game the two tiles left stand in the middle.
      if (model_->redblackOpen != 1) {
        if (niuniu) niuniu->setPosition(314, 213);
        if (zjh) zjh->setPosition(662, 210);
      }
    }
  }
}

// Its refresh is started with the hall's other timers (`finishSetUp`).
void HallBase::bindFirstPay() {
  if (!variant_.fullFrame) return;
  // The state is kept in `firstPayOffered_`, and the animation is loaded only when the offer still
  // stands.
  const bool offered = model_->firstChargeDone == 0;
  firstPayOffered_ = offered;
  if (offered) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_sc.ExportJson",
                                                                    {"zjh_hall/nn_dh__dt_sc_p.plist"});
  }
  // Either page may be missing or lack the button; `find` then gives null and the loop moves on.
  for (engine::Widget* page : {mainPage_, modePage_}) {
    engine::Widget* button = find(page, "firstPayView");
    if (!button) continue;
    if (!offered) {
      button->setVisible(false);
      continue;
    }
    button->setVisible(true);
    bind(button, &HallBase::touchFirstPayBtnEvent);
    button->removeAllNodes();
    button->setOpacity(0);
    if (engine::Armature* glow = engine::Armature::create("nn_dh_dt_sc")) {
      glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      glow->getAnimation()->play("sc");
      button->addNode(glow);
    }
  }
}

void HallBase::bindHead() {
  headHolder_ = find(mainPage_, "head_img");
  if (headHolder_) {
    // The holder's own picture is made invisible, and the avatar is added as its node.
    headHolder_->setOpacity(0);
    showOwnAvatar(variant_.setupAvatarSize);
    if (variant_.headOpensUserCentre) bind(headHolder_, &HallBase::touchHeadEvent);
  }
  // The cast gives null for a missing widget or one of another type, and the refresh then skips
  // it.
  vipBadge_ = dynamic_cast<engine::ImageView*>(find(mainPage_, "vipView"));
  if (vipBadge_ && model_->vlevel < 1) vipBadge_->setVisible(false);
  nameLabel_ = dynamic_cast<engine::Text*>(find(mainPage_, "userName"));
  if (!variant_.fullRefresh) return;
  if (auto* progress = dynamic_cast<engine::LoadingBar*>(find(find(mainPage_, "progress_bg"), "vip_progress"))) {
    progress->setPercent(static_cast<float>(model_->vlevel * 10));
  }
  if (auto* level = dynamic_cast<engine::Text*>(find(mainPage_, "vipLevel"))) {
    level->setString("VIP " + std::to_string(model_->vlevel));
  }
}

void HallBase::bindTopBoxes() {
  // Without the full frame the second page is null, so its label and button entries come out null
  // and the refresh passes over them.
  engine::Widget* pages[2] = {mainPage_, variant_.fullFrame ? modePage_ : nullptr};
  for (int i = 0; i < 2; ++i) {
    engine::Widget* gold = bind(find(pages[i], "gold_bg"), &HallBase::touchHeadGoldBuyEvent);
    // Searched inside its own box because the diamond box has a child of the same name.
    goldLabels_[i] = dynamic_cast<engine::TextBMFont*>(find(gold, "gold_num"));
    if (!variant_.fullFrame) continue;
    engine::Widget* diamonds = bind(find(pages[i], "zuan_bg"), &HallBase::touchHeadZuanBuyEvent);
    diamondLabels_[i] = dynamic_cast<engine::TextBMFont*>(find(diamonds, "gold_num"));
    // The diamond box is bound and its label kept, but it starts hidden and without touch.
    showWidget(diamonds, false);
    giftButtons_[i] = bind(find(pages[i], "xinshougift"), &HallBase::touchNovicePackageEvent);
    cardButtons_[i] = bind(find(pages[i], "youhuika"), &HallBase::touchCouponCardEvent);
    if (giftButtons_[i]) giftButtons_[i]->setVisible(true);
    if (cardButtons_[i]) cardButtons_[i]->setVisible(true);
  }
  // The coupon cards are taken from the login's reply as the hall shows (`finishSetUp`).
  if (!variant_.fullFrame) return;
  if (model_->noviceGiftBag != 0) {
    for (engine::Widget* gift : giftButtons_) showWidget(gift, false);
  }
  // With the shop closed, the gold box on the main page stays as a plain display, while the one on
  // the mode page disappears. `bindFirstPay` makes the first-pay button visible, so this hiding
  // lasts only if it comes later.
  if (model_->shopOpen == 0) {
    showWidget(find(modePage_, "gold_bg"), false);
    if (engine::Widget* gold = find(mainPage_, "gold_bg")) gold->setTouchEnabled(false);
    showWidget(find(mainPage_, "firstPayView"), false);
  }
}

// Timer callback that copies the model's values into the widgets kept by the bind methods. Widgets
// that were not found are null and are skipped.
void HallBase::updatePageInfo(float) {
  if (model_->avatarChanged == 1) {
    // Cleared before the redraw, so one change builds one new avatar instead of one on each pass.
    model_->avatarChanged = 0;
    showOwnAvatar(kRefreshedAvatarSize);
  }
  if (nameLabel_) nameLabel_->setString(model_->name);
  for (engine::TextBMFont* gold : goldLabels_) {
    if (gold) gold->setString(moneyText(model_->money));
  }
  for (engine::TextBMFont* diamonds : diamondLabels_) {
    if (diamonds) diamonds->setString(moneyText(model_->rmb));
  }
  refreshVip();
  const TaskCounts tasks = taskCounts();
  if (taskDot_) taskDot_->setVisible(tasks.finished > 0);
  if (mailDot_) mailDot_->setVisible(model_->getEmailUnReadNum() > 0);
  if (model_->hallChargeOffer == 1) {
    // The request is used up even when no offer follows. With a `brokeMoney` of 1000, a player
    // holding 999 gets the offer and one holding 1000 does not.
    model_->hallChargeOffer = 0;
    if (model_->money < model_->brokeMoney) core::screens().offerCharge(kChargeLeftTableBroke, {});
  }
  if (variant_.fullRefresh) {
    if (auto* progress = dynamic_cast<engine::LoadingBar*>(find(find(mainPage_, "progress_bg"), "vip_progress"))) {
      // Ten points a level, in floating point: the level is the server's, of any size.
      progress->setPercent(static_cast<float>(model_->vlevel) * 10);
    }
    if (model_->noviceGiftBag != 0) {
      for (engine::Widget* gift : giftButtons_) showWidget(gift, false);
      closeWindow(HallWindow::NovicePack);
    }
  }
  refreshCards();
  if (model_->firstChargeDone == 1) closeWindow(HallWindow::FirstCharge);
  // Comes after `refreshCards`, so a closed coupon offer ends the pass with its buttons hidden,
  // whatever that call did to them.
  if (model_->couponCardOpen == 0) {
    for (engine::Widget* card : cardButtons_) showWidget(card, false);
    closeWindow(HallWindow::CouponCard);
  }
}

// Made before the hall's show, an avatar asks for its picture as the hall shows (`finishSetUp`).
engine::Node* HallBase::newAvatar(int uid, const std::string& avatar, int sex, int size) {
  engine::Node* made = makeAvatar(uid, avatar, sex, size, !setUpFinished_);
  // Remembers the avatars whose fetch was held back, so that it can be started later.
  if (!setUpFinished_) avatarsToFetch_.emplace_back(made);
  return made;
}

// The head holder's only node.
void HallBase::showOwnAvatar(int size) {
  if (!headHolder_) return;
  // The old avatar has to go first, otherwise each change would stack another picture on the
  // holder.
  headHolder_->removeAllNodes();
  engine::Node* avatar = newAvatar(model_->uid, model_->avatar, model_->sex, size);
  avatar->setPosition(headHolder_->getContentSize().width / 2, headHolder_->getContentSize().height / 2);
  headHolder_->addNode(avatar);
}

void HallBase::refreshVip() {
  // Returns while the level is unchanged, so the badge texture is not loaded again on each
  // refresh.
  if (model_->vlevel == vipShown_) return;
  vipShown_ = model_->vlevel;
  if (!vipBadge_) return;
  vipBadge_->setVisible(model_->vlevel >= 1);
  // Level 3 loads the frame "03.png". Below level 1 the badge is hidden and no frame is looked up.
  if (model_->vlevel >= 1)
    vipBadge_->loadTexture("0" + std::to_string(model_->vlevel) + ".png", engine::ImageSource::Frame);
  if (!variant_.fullRefresh) return;
  if (auto* level = dynamic_cast<engine::Text*>(find(mainPage_, "vipLevel"))) {
    level->setString("VIP " + std::to_string(model_->vlevel));
  }
}

}  // namespace lobby
