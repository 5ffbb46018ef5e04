/*
 * Lays the cached "drinks_list" out over the fixed rows of the layout and passes the entry of a
 * tapped row to the shared goods purchase. Each row carries its list index as a tag, and the tap
 * looks the entry up again in the cached reply instead of keeping a copy. The VIP strip is drawn
 * once at opening and then redrawn by a one-second timer when the level data has changed. The
 * close button and the back key both end in closeCallBack, which settles the model's purchase
 * state before the pop-up goes.
 */
#include "services/pay/RQ_FastBuy.h"

#include <cstdio>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "services/common/Armatures.h"
#include "services/common/CachedReplies.h"
#include "services/pay/RQ_VIPPrivilege.h"
#include "services/shop/GoodsRows.h"

namespace {

constexpr const char* kSheets[] = {"zjh_comm/niuniu_common.plist", "zjh_shop/nn_dh_shop_p.plist",
                                   "zjh_shop/nn_dh_shop_liz.plist"};
constexpr const char* kGoodsPanel = "zuan_layout_0";
constexpr int kCloseZ = 5;
constexpr int kLightZ = 4;
/// The VIP level whose right-hand badge is not shown.
constexpr int kLevelWithoutNext = 10;
// The bar shows the level itself, not the progress towards the next one: level 3 fills 30 percent
// and level 10 the whole bar.
constexpr int kPercentPerLevel = 10;
constexpr int kPurchasePending = 0;
constexpr int kPurchaseGivenUp = 3;
constexpr int kHelpFontSize = 28;

constexpr const char* kGoldDisclaimer =
    "游戏中使用的金币为游戏道具，不具有任何财产性功能，只限用户本人在游戏中使用，本公司对于用户的金币不提供任何形式"
    "官方回购、直接或者变相兑换现金或实物，相互赠予转让等服务或相关功能。本公司严禁用户之间在游戏中及下线进行任何相互"
    "叫卖、转让金币等行为，如一经查处则永久封号，帐号清零。";

// Cuts the text at 63 bytes. The value's type must match the format exactly, int for %d and long
// long for %lld, as nothing converts it on the way to snprintf.
std::string printed(const char* format, auto value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

RQ_FastBuy* RQ_FastBuy::startRQ_FastBuy(int, int) {
  return kit::startOnScene<RQ_FastBuy>(kTag, kZ, [] { return engine::createWith<RQ_FastBuy>(); });
}

// Goes through removeSelf rather than close, since that is what tells the owner. The list lock is
// already free by then, so an owner may open another list in answer.
int RQ_FastBuy::stopRQ_FastBuy() {
  RQ_FastBuy* open = kit::findOnScene<RQ_FastBuy>(kTag);
  if (!open) return 0;
  RQ_ZJHModel::getInstance()->listLock = false;
  open->removeSelf();
  return 1;
}

bool RQ_FastBuy::init() {
  for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  holdListLock();
  root()->setTouchEnabled(true);
  panel_ = widget("bgView");
  changeTab(0);
  fillRows();
  popIn(panel_);
  if (engine::Widget* close = onTap(panel_, "close", &RQ_FastBuy::closeButton, kit::Click::Silent)) {
    // Has to stay above "desc", which is raised to 4 together with the light that plays on it.
    close->setLocalZOrder(kCloseZ);
  }
  onTap(panel_, "help_btn", &RQ_FastBuy::showHelp);
  onTap(panel_, "up_btn", &RQ_FastBuy::showPrivileges);
  if (engine::Widget* desc = widget(panel_, "desc")) {
    desc->setLocalZOrder(kLightZ);
    services::playInMiddle(desc, kArmatureFile, "nn_dh_shop", "shoplight");
  }
  // The result is ignored on purpose here: the strip needs its first values whether or not update
  // reports a change.
  shown_.update();
  showLevelVip(shown_.level, shown_.need());
  schedule(&RQ_FastBuy::updateVipData, 1.0f);
  return true;
}

void RQ_FastBuy::fillRows() {
  engine::Widget* goods = widget(panel_, kGoodsPanel);
  engine::JsonView list = services::cachedData(kGoodsListRequest)["drinks_list"];
  int row = 0;
  // displayOrder yields positions in the reply, while row counts the widgets from 1. If the first
  // index it yields is 4, that entry is put into "item1" with tag 4, and a tap on the row reads
  // entry 4 again.
  for (int index : services::displayOrder(list)) {
    // Goods beyond the rows of the layout are not shown.
    engine::Widget* item = engine::findWidgetByName(goods, printed("item%d", ++row));
    if (!item) break;
    engine::JsonView entry = list[index];
    const int64_t value = entry["g_value"].asInt64();
    const int64_t price = entry["price"].asInt64();
    kit::setMoney(item, "amount_num", value);
    kit::setText(item, "huansuan", services::rateText("1¥=%lld", value, price));
    engine::Widget* buy = widget(item, "buy");
    // A real-money price is printed as whole yuan; any other price is an amount of game currency
    // and is formatted as such.
    kit::setText(buy, "label",
                 entry["p_type"].asInt() == services::kPaidWithMoney ? printed("%lld元", static_cast<long long>(price))
                                                                     : kit::moneyText(price));
    if (auto* icon = engine::seekWidgetByName<engine::ImageView>(item, "icon")) {
      icon->loadTexture(printed("zjh_shop/shop_goods_gold_0%d.png", row));
    }
    // The handler sits on the whole row, so the button inside it must not take the touch for
    // itself.
    if (buy) buy->setTouchEnabled(false);
    item->setTag(index);
    kit::onTap(item, this, &RQ_FastBuy::tapRow);
  }
}

// The owner is told of a started purchase only when buyGoods returns true. The answer to any
// question it puts to the player arrives in callDiamondCallback.
void RQ_FastBuy::tapRow(engine::Widget* row) {
  engine::JsonView entry = services::cachedData(kGoodsListRequest)["drinks_list"][row->getTag()];
  if (services::buyGoods(this, entry, {this, &RQ_FastBuy::callDiamondCallback})) report(kPurchaseStarted);
}

void RQ_FastBuy::tapDiamondRow(engine::Widget* row) {
  engine::JsonView entry = services::cachedData(kGoodsListRequest)["diamond_list"][row->getTag()];
  RQ_ZJHModel::getInstance()->requestNormalCZ(entry["id"].asString(), entry["price"].asInt());
  report(kPurchaseStarted);
}

void RQ_FastBuy::closeCallBack() {
  kit::playClick();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // Only a purchase state still pending becomes given up; any other value is kept. This comes
  // before the close because closing calls the owner, who may read the state.
  if (model->purchaseState == kPurchasePending) model->purchaseState = kPurchaseGivenUp;
  stopRQ_FastBuy();
}

void RQ_FastBuy::onBack() {
  Loading::stopLoading1();
  closeCallBack();
}

void RQ_FastBuy::closeButton() { shrinkThen<RQ_FastBuy>(panel_, &RQ_FastBuy::closeCallBack); }

void RQ_FastBuy::showHelp() {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(2, RQ_CommAlert::kDisclaimer)) {
    alert->setContent(kGoldDisclaimer, kHelpFontSize);
  }
}

void RQ_FastBuy::showPrivileges() { RQ_VIPPrivilege::start(); }

void RQ_FastBuy::showLevelVip(int level, int need) {
  kit::setText(panel_, "tip", services::vipTip(level, need, RQ_ZJHModel::getInstance()->maxVip));
  kit::setText(panel_, "left_vip", printed("VIP%d", level));
  // At level 10 there is no next level to name, so the badge on the right is hidden.
  if (level == kLevelWithoutNext) {
    if (engine::Widget* right = widget(panel_, "right_vip")) right->setVisible(false);
  }
  if (auto* progress = engine::seekWidgetByName<engine::LoadingBar>(widget(panel_, "progress_bg"), "progress")) {
    progress->setPercent(static_cast<float>(level * kPercentPerLevel));
  }
}

int RQ_FastBuy::getVipTotalExp(int level) const { return services::vipTotalExp(level); }

void RQ_FastBuy::updateVipData(float) {
  // update reports whether anything changed, which spares rebuilding the texts every second.
  if (shown_.update()) showLevelVip(shown_.level, shown_.need());
}

// The page number is not used: the layout has a single goods panel, and the call just makes sure
// that it is visible and enabled.
void RQ_FastBuy::changeTab(int) {
  if (engine::Widget* goods = widget(panel_, kGoodsPanel)) {
    goods->setVisible(true);
    goods->setEnabled(true);
  }
}

// Only a confirmation brings the goods panel back; other codes change nothing.
void RQ_FastBuy::callDiamondCallback(int code) {
  if (code == RQ_CommAlert::kConfirm) changeTab(0);
}

void RQ_FastBuy::listenServerCallback(const CCHttpPacket& reply) { services::takeExchangeReply(reply); }
