// The hall's frame: the layout binding, the buttons of the top bar and the footer and what they open, the page
// refresh, the goods poller and the back key.

#include "core/Screens.h"
#include "core/config/RQ_ChannelManager.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/util/Utils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "hall/lobby/HallBase.h"
#include "hall/lobby/HallKit.h"
#include "hall/lobby/HallLink.h"
#include "hall/lobby/HallRules.h"
#include "hall/lobby/HallWindows.h"

namespace lobby {
namespace {

constexpr int kQuickBuyLevel = 50;
constexpr int kReliefCharge = 24;
constexpr int kShopCharge = 6;
constexpr const char* kNoActivityText = "精彩活动，敬请期待....";
constexpr const char* kGuestBankText = "您现在是游客，无法使用保险箱，请到个人中心绑定手机，确保账号安全";
constexpr const char* kExitReportChannels[] = {"WOTAK_CHANNEL_MIYU", "NEW_SERVER_CHANNEL_VORELI", "DJQIHOO_CHANNEL"};
constexpr const char* kAccountSwitchChannels[] = {"LETV_CHANNEL", "FENIR_CHANNEL_LETV", "WOTAK_CHANNEL_LETV"};

/// Buttons act on the touch end only, after the click.
bool tapped(HallBase::TouchType type) {
  if (type != HallBase::TouchType::Ended) return false;
  playClick();
  return true;
}

std::string moneyText(int64_t amount) {
  char text[64] = {};
  RQ_ZJHModel::getInstance()->parseNums2_1(text, amount);
  return text;
}

bool onChannel(std::span<const char* const> names) {
  RQ_ChannelManager* channels = RQ_ChannelManager::getInstance();
  for (const char* name : names) {
    if (channels->isEqualNowChannel(name)) return true;
  }
  return false;
}

}  // namespace

engine::Widget* HallBase::find(engine::Node* parent, const char* name) const {
  return parent ? engine::seekWidgetByName(parent, name) : nullptr;
}

engine::Widget* HallBase::bind(engine::Widget* widget, void (HallBase::*handler)(engine::Widget*, TouchType)) {
  if (!widget) return nullptr;
  widget->setTouchEnabled(true);
  widget->addTouchEventListener({this, handler});
  return widget;
}

void HallBase::showWidget(engine::Widget* widget, bool shown) {
  if (!widget) return;
  widget->setVisible(shown);
  widget->setTouchEnabled(shown);
}

bool HallBase::goodsKnown() const { return model_->goodsReady || model_->goodsCached; }
bool HallBase::venuesKnown() const { return model_->venuesReady || model_->venuesCached; }

void HallBase::waitFor(int code, int request, void (HallBase::*poller)(float), bool busy) {
  pendingLookUp_ = code;
  if (busy) core::screens().showBusy();
  hallLink().send(request);
  schedule(poller);
}

void HallBase::initViewV2() {
  playHallMusic();
  modePage_ = find(root_, "mode_page");
  if (modePage_) {
    modePage_->setTouchEnabled(!variant_.mainPageTouchable);
    roomsPage_ = find(modePage_, "roomsPage");
  }
  if (mainPage_) {
    mainPage_->setTouchEnabled(variant_.mainPageTouchable);
    mainPage_->setLocalZOrder(1);
  }
  bindFooter();
  if (variant_.fullFrame) {
    bindGameButtons();
    bindFirstPay();
  }
  bindHead();
  bindTopBoxes();
  if (!variant_.fullFrame) {
    initModeView(static_cast<int>(PageMode::NiuNiu));
    return;
  }
  showGuideView();
  if (onChannel(kAccountSwitchChannels) && model_->letvAccountOpen == 1) {
    engine::Widget* account = find(mainPage_, "account_view");
    if (account) account->setVisible(true);
    bind(account, &HallBase::touchChangeAccountEvent);
  }
  if (model_->rankOpen != 0) {
    initRankView();
  } else if (engine::Widget* rank = find(mainPage_, "rankView")) {
    rank->setVisible(false);
    rank->removeFromParent();
  }
}

void HallBase::bindFooter() {
  engine::Widget* footer = find(mainPage_, "footer");
  engine::Widget* shop = bind(find(footer, "shop_btn"), &HallBase::touchShopBtnEvent);
  bind(find(footer, "setting_btn"), &HallBase::touchSetBtnEvent);
  engine::Widget* task = bind(find(footer, "task_btn"), &HallBase::touchTaskBtnEvent);
  engine::Widget* mail = bind(find(footer, "email_btn"), &HallBase::touchEmailBtnEvent);
  taskDot_ = find(task, "dot");
  mailDot_ = find(mail, "dot");
  if (!variant_.fullFrame) return;

  if (shop) {
    shop->removeAllNodes();
    shop->setOpacity(0);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_shop.ExportJson");
    if (engine::Armature* glow = engine::Armature::create("nn_dh_dt_shop")) {
      glow->setPosition(shop->getContentSize().width / 2, shop->getContentSize().height / 2);
      glow->getAnimation()->play("shop");
      shop->addNode(glow, 10);
    }
    if (model_->shopOpen == 0) showWidget(shop, false);
  }
  if (engine::Widget* rank = bind(find(footer, "rank_btn"), &HallBase::touchRankBtnEvent)) {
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

// Every game picture is a node of "dn_room_btn", each movement drawing its own tile at its own offset; the other
// buttons are the touch areas over them.
void HallBase::bindGameButtons() {
  rooms_ = find(mainPage_, "rooms");
  if (!rooms_) return;
  rooms_->setLocalZOrder(1);
  engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
  armatures->addArmatureFileInfo("zjh_hall/nn_dh_dt_dn.ExportJson", {"zjh_hall/nn_dh_dt_dn_ntr_p.plist"});
  auto addPicture = [](engine::Widget* button, const char* movement) {
    if (engine::Armature* picture = engine::Armature::create("nn_dh_dt_dn")) {
      picture->getAnimation()->play(movement);
      button->addNode(picture, 10);
    }
  };
  engine::Widget* niuniu = bind(find(rooms_, "dn_room_btn"), &HallBase::touchNiuNiuEvent);
  if (niuniu) {
    niuniu->removeAllNodes();
    niuniu->setOpacity(0);
    addPicture(niuniu, "kpqz");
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

void HallBase::bindFirstPay() {
  const bool offered = model_->firstChargeDone == 0;
  if (offered) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("zjh_hall/nn_dh_dt_sc.ExportJson",
                                                                    {"zjh_hall/nn_dh__dt_sc_p.plist"});
  }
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
  if (offered) schedule(&HallBase::updateFirstStateBtn, 0.3f);
}

void HallBase::bindHead() {
  headHolder_ = find(mainPage_, "head_img");
  if (headHolder_) {
    headHolder_->setOpacity(0);
    engine::Node* avatar = makeAvatar(model_->uid, model_->avatar, model_->sex, variant_.setupAvatarSize);
    avatar->setPosition(headHolder_->getContentSize().width / 2, headHolder_->getContentSize().height / 2);
    headHolder_->addNode(avatar);
    if (variant_.headOpensUserCentre) bind(headHolder_, &HallBase::touchHeadEvent);
  }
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
  engine::Widget* pages[2] = {mainPage_, variant_.fullFrame ? modePage_ : nullptr};
  for (int i = 0; i < 2; ++i) {
    engine::Widget* gold = bind(find(pages[i], "gold_bg"), &HallBase::touchHeadGoldBuyEvent);
    goldLabels_[i] = dynamic_cast<engine::TextBMFont*>(find(gold, "gold_num"));
    if (!variant_.fullFrame) continue;
    engine::Widget* diamonds = bind(find(pages[i], "zuan_bg"), &HallBase::touchHeadZuanBuyEvent);
    diamondLabels_[i] = dynamic_cast<engine::TextBMFont*>(find(diamonds, "gold_num"));
    showWidget(diamonds, false);
    giftButtons_[i] = bind(find(pages[i], "xinshougift"), &HallBase::touchNovicePackageEvent);
    cardButtons_[i] = bind(find(pages[i], "youhuika"), &HallBase::touchCouponCardEvent);
    if (giftButtons_[i]) giftButtons_[i]->setVisible(true);
    if (cardButtons_[i]) cardButtons_[i]->setVisible(true);
  }
  if (!variant_.fullFrame) return;
  listenToCouponCard();
  if (model_->noviceGiftBag != 0) {
    for (engine::Widget* gift : giftButtons_) showWidget(gift, false);
  }
  if (model_->shopOpen == 0) {
    showWidget(find(modePage_, "gold_bg"), false);
    if (engine::Widget* gold = find(mainPage_, "gold_bg")) gold->setTouchEnabled(false);
    showWidget(find(mainPage_, "firstPayView"), false);
  }
}

void HallBase::updatePageInfo(float) {
  if (model_->avatarChanged == 1 && headHolder_) {
    model_->avatarChanged = 0;
    headHolder_->removeAllNodes();
    engine::Node* avatar = makeAvatar(model_->uid, model_->avatar, model_->sex, 80);
    avatar->setPosition(headHolder_->getContentSize().width / 2, headHolder_->getContentSize().height / 2);
    headHolder_->addNode(avatar);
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
    model_->hallChargeOffer = 0;
    if (model_->money < model_->brokeMoney) core::screens().offerCharge(kReliefCharge, {});
  }
  if (variant_.fullRefresh) {
    if (auto* progress = dynamic_cast<engine::LoadingBar*>(find(find(mainPage_, "progress_bg"), "vip_progress"))) {
      progress->setPercent(static_cast<float>(model_->vlevel * 10));
    }
    if (model_->noviceGiftBag != 0) {
      for (engine::Widget* gift : giftButtons_) showWidget(gift, false);
      core::screens().closeNovicePack();
    }
  }
  refreshCards();
  if (model_->firstChargeDone == 1) closeWindow(HallWindow::FirstCharge);
  if (model_->couponCardOpen == 0) {
    for (engine::Widget* card : cardButtons_) showWidget(card, false);
    closeWindow(HallWindow::CouponCard);
  }
}

void HallBase::refreshVip() {
  if (model_->vlevel == vipShown_) return;
  vipShown_ = model_->vlevel;
  if (!vipBadge_) return;
  vipBadge_->setVisible(model_->vlevel >= 1);
  if (model_->vlevel >= 1)
    vipBadge_->loadTexture("0" + std::to_string(model_->vlevel) + ".png", engine::ImageSource::Frame);
  if (!variant_.fullRefresh) return;
  if (auto* level = dynamic_cast<engine::Text*>(find(mainPage_, "vipLevel"))) {
    level->setString("VIP " + std::to_string(model_->vlevel));
  }
}

void HallBase::updateLookUpHttpData(float) {
  if (pendingLookUp_ == LookUp::StartupConfig) {
    if (!model_->configReady && !model_->configCached) return;
    if (model_->loginRewardGot == 0 && model_->loginDays > 0) {
      startLoginBonus();
    } else if (model_->acStatus == 1 && model_->guestWarningDue) {
      if (model_->acAutoLoad == 1) model_->showActivityInHtml(true);
      model_->guestWarningDue = false;
    }
    unschedule(&HallBase::updateLookUpHttpData);
    return;
  }
  if (!goodsKnown()) return;
  switch (pendingLookUp_) {
    case LookUp::Shop:
      core::screens().closeBusy();
      model_->shopPageIndex = 0;
      core::screens().offerCharge(kShopCharge, {});
      break;
    case LookUp::GoldBox:
    case LookUp::DiamondBox:
      core::screens().closeBusy();
      core::screens().openQuickBuy(kQuickBuyLevel, 0);
      break;
    default: return;  // not a goods look-up: keep polling
  }
  unschedule(&HallBase::updateLookUpHttpData);
}

void HallBase::touchShopBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::Shop, Request::GoodsList, &HallBase::updateLookUpHttpData);
  model_->shopPageIndex = 0;
  core::screens().openQuickBuy(kQuickBuyLevel, 0);
}

void HallBase::touchRankBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::Rank, this);
}

void HallBase::touchActBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (model_->acStatus == 0) return core::screens().showToast(kNoActivityText, 2);
  if (hallLink().slotStatus(Request::ActivityList) != 3) return;
  engine::JsonView reply(hallLink().slotReply(Request::ActivityList));
  if (reply["ret"].asInt() != 0) return;
  if (reply["data"]["status"].asInt() != 0) return openWindow(HallWindow::Activities, this);
  core::screens().showToast(kNoActivityText, 2);
}

void HallBase::touchTaskBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  const TaskCounts tasks = taskCounts();
  model_->taskTab = tasks.newPlayer < tasks.achievements ? 1 : 0;
  openWindow(HallWindow::Tasks, this);
}

void HallBase::touchEmailBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::Mail, this);
}

void HallBase::touchPkRoomEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::FriendRooms, this);
}

void HallBase::touchBankBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (model_->accountSwitch == 1 && model_->telNo.empty()) {
    core::AlertRequest alert{.text = kGuestBankText, .fontSize = 28, .withCancel = true};
    alert.onResult = {this, &HallBase::pointAccoutSafe};
    return core::screens().showAlert(alert);
  }
  openWindow(HallWindow::Bank, this);
}

void HallBase::pointAccoutSafe(int code) {
  if (code != 1) return;
  model_->userCentreTab = 1;
  openWindow(HallWindow::UserCentre, this);
}

void HallBase::touchSetBtnEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::Settings, this);
}

void HallBase::touchHeadEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  model_->userCentreTab = 0;
  openWindow(HallWindow::UserCentre, this);
}

void HallBase::touchHeadGoldBuyEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::GoldBox, Request::GoodsList, &HallBase::updateLookUpHttpData);
  core::screens().openQuickBuy(kQuickBuyLevel, 0);
}

void HallBase::touchHeadZuanBuyEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::DiamondBox, Request::GoodsList, &HallBase::updateLookUpHttpData);
  core::screens().openQuickBuy(kQuickBuyLevel, 0);
}

void HallBase::touchFirstPayBtnEvent(engine::Widget*, TouchType type) {
  if (!tapped(type)) return;
  if (!goodsKnown()) return waitFor(LookUp::FirstPay, Request::GoodsList, &HallBase::updateLoadHttpLookUp);
  if (model_->firstChargeDone == 0) openWindow(HallWindow::FirstCharge, this);
}

void HallBase::touchNovicePackageEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::NovicePack, this);
}

void HallBase::touchCouponCardEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) openWindow(HallWindow::CouponCard, this);
}

void HallBase::touchChangeAccountEvent(engine::Widget*, TouchType type) {
  if (tapped(type)) hallLink().resetGame();
}

void HallBase::keyBackClicked() {
  core::screens().closeBusy();
  if (model_->hallPage != 0) {
    model_->hallPage = 0;
    if (!variant_.backKeySlidesPage) return;
    showXuanChangAnimationByType(0);
    pageKind_ = 1;
    scheduleOnce(&HallBase::delayShowAnimation, 0.6f);
    return;
  }
  if (RQ_ChannelManager::getInstance()->outsideLogout) {
    if (onChannel(kExitReportChannels)) {
      hallLink().reportExitGame(model_->name, model_->uid, model_->vlevel, static_cast<int>(model_->money));
    }
    hallLink().logout();
    return;
  }
  model_->alertOpen = true;
  model_->backgroundTime = Utils::getCurrentTime();
  core::AlertRequest alert{
      .text = quitAlertText(model_->registerFlag == 1, model_->getEmailUnReadNum(), taskCounts().finished),
      .fontSize = 28,
      .withCancel = true};
  alert.onResult = {this, &HallBase::quitCallback};
  core::screens().showAlert(alert);
}

void HallBase::quitCallback(int code) {
  model_->alertOpen = false;
  if (code != 1) return;
  hallLink().logout();
  engine::Director::getInstance()->end();
}

}  // namespace lobby
