/*
 * Runs the shop window: init binds the tabs and the header to their handlers, opens the gold page
 * and has the two balances refreshed once a second. A tab tap passes through touchTab to
 * enterShop, which repaints the tabs and records the page in RQ_ZJHModel, and on to initShop,
 * which swaps the page layer. currentPage_ is both the page shown and the tag its layer carries,
 * so initShop alone changes it.
 */
#include "services/shop/RQ_ShopScene.h"

#include <algorithm>
#include <cstdio>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "services/common/Armatures.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/shop/GoodsRows.h"
#include "services/shop/RQ_ShopPages.h"

namespace {

struct Tab {
  const char* widget;
  const char* selected;
  const char* unselected;
  void (RQ_ShopScene::*handler)();
};
// A row's index is its Page value, because enterShop compares the two, so a new page needs its row
// at the same place. A row left out would leave null names at the end of the array.
constexpr Tab kTabs[RQ_ShopScene::kPageCount] = {
    {"jinbi_tab", "zjh_shop/store_jinbi_label.png", "zjh_shop/store_jinbi_un_label.png",
     &RQ_ShopScene::touchGoldPageEvent},
    {"zuan_tab", "zjh_shop/store_zuan_label.png", "zjh_shop/store_zuan_un_label.png",
     &RQ_ShopScene::touchZuanPageEvent},
    {"prop_tab", "zjh_shop/store_prop_label.png", "zjh_shop/store_prop_un_label.png",
     &RQ_ShopScene::touchPropPageEvent},
    {"vip_tab", "zjh_shop/store_vip_label.png", "zjh_shop/store_vip_un_label.png", &RQ_ShopScene::touchVipPageEvent},
    {"tree_tab", "zjh_shop/store_tree_label.png", "zjh_shop/store_tree_un_label.png",
     &RQ_ShopScene::touchTreePageEvent},
};
constexpr const char* kTabSelected = "zjh_shop/store_btn_click.png";
constexpr const char* kTabUnselected = "zjh_shop/store_btn_unclick.png";
constexpr const char* kTitleSheet = "zjh_shop/zjh_dh_market_title_p.plist";
constexpr const char* kTitleArmature = "zjh_shop/zjh_dh_market_title.ExportJson";
enum QuickBuyTab { kGoodsTab = 0, kDiamondTab = 1 };
constexpr int kHelpFontSize = 28;
constexpr int kMostVipMarks = 16;

constexpr const char* kGoldDisclaimer =
    "游戏中使用的金币为游戏道具，不具有任何财产行功能，只限用户本人在游戏中使用，本公司对于用户的金币不提供任何形式"
    "官方回购、直接或者变相兑换现金或实物，相互赠予转让等服务或相关功能。本公司严禁用户之间在游戏中及下线进行任何相互"
    "叫卖、转让金币等行为，如一经查处则永久封号，帐号清零。";

// The buffer holds 95 bytes and the end mark; longer text is cut there, and a Chinese character
// takes three bytes in UTF-8.
std::string printed(const char* format, auto... values) {
  char text[96];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

void openQuickBuy(int tab) {
  if (RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel)) quickBuy->changeTab(tab);
}

}  // namespace

RQ_ShopScene* RQ_ShopScene::create() { return engine::createWith<RQ_ShopScene>(); }

// The caller gets a scene even when the window cannot be created; it is then empty.
engine::Scene* RQ_ShopScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (RQ_ShopScene* shop = create()) scene->addChild(shop);
  return scene;
}

bool RQ_ShopScene::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTitleSheet);
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  onTap("back", &RQ_ShopScene::touchCloseEvent);
  engine::Widget* coins = onTap("coin_bg", &RQ_ShopScene::touchGoldBgEvent);
  engine::Widget* diamonds = onTap("zuan_bg", &RQ_ShopScene::touchZuanBgEvent);
  // Both labels are kept for the refresh each second; either may be null, which updatePersionInfo
  // checks before it writes.
  goldLabel_ = engine::seekWidgetByName<engine::TextBMFont>(coins, "num");
  diamondLabel_ = engine::seekWidgetByName<engine::TextBMFont>(diamonds, "num");
  updatePersionInfo(0);
  engine::Widget* tabs = widget("left_root");
  for (const Tab& tab : kTabs) onTap(tabs, tab.widget, tab.handler);
  if (engine::Widget* title = widget("title")) {
    title->setOpacity(0);
    services::playInMiddle(title, kTitleArmature, "zjh_dh_market_title", "market");
  }
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The window opens on the gold page whatever page its opener stored.
  model->shopPageIndex = kGold;
  // This calls enterShop and not touchTab: currentPage_ already starts as kGold, so touchTab would
  // take the page as shown and build nothing.
  enterShop(model->shopPageIndex);
  schedule(&RQ_ShopScene::updatePersionInfo, 1.0f);
  return true;
}

void RQ_ShopScene::enterShop(int page) {
  // A page outside 0 to 4 changes nothing; kPageCount itself is 5 and must not index kTabs.
  if (page < kGold || page >= kPageCount) return;
  engine::Widget* tabs = widget("left_root");
  for (int i = 0; i < kPageCount; ++i) {
    auto* tab = engine::seekWidgetByName<engine::ImageView>(tabs, kTabs[i].widget);
    if (!tab) continue;
    tab->loadTexture(i == page ? kTabSelected : kTabUnselected);
    if (auto* label = engine::seekWidgetByName<engine::ImageView>(tab, "label")) {
      label->loadTexture(i == page ? kTabs[i].selected : kTabs[i].unselected);
    }
  }
  if (engine::Widget* desc = widget("jinbi_desc")) desc->setVisible(page != kMoneyTree);
  RQ_ZJHModel::getInstance()->shopPageIndex = page;
  initShop(page);
}

// The page shown so far goes, so that one page layer at most stands in the page area.
void RQ_ShopScene::initShop(int page) {
  Loading::stopLoading1();
  engine::Widget* area = widget("right_root");
  if (!area) return;
  // currentPage_ still names the old page here and so finds its layer by tag; it may change only
  // after the removal.
  area->removeNodeByTag(currentPage_);
  engine::Node* layer = nullptr;
  switch (page) {
    case kGold: layer = RQ_DrinkShop::create(); break;
    case kDiamonds: layer = RQ_OnlineShop::create(); break;
    case kProps: layer = RQ_PropShop::create(); break;
    case kVip: layer = RQ_NewVipShop::create(); break;
    // The money tree gets no layer here, so the page area stays empty while its tab is selected.
    default: break;
  }
  if (layer) area->addNode(layer, 0, page);
  currentPage_ = page;
}

void RQ_ShopScene::updatePersionInfo(float) {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (goldLabel_) goldLabel_->setString(kit::moneyText(model->money));
  if (diamondLabel_) diamondLabel_->setString(kit::moneyText(model->rmb));
}

void RQ_ShopScene::touchCloseEvent() { keyBackClicked(); }

void RQ_ShopScene::touchGoldBgEvent() { openQuickBuy(kDiamondTab); }

void RQ_ShopScene::touchZuanBgEvent() { openQuickBuy(kGoodsTab); }

void RQ_ShopScene::touchTab(int page) {
  // Tapping the tab of the page shown keeps its layer and state, while a direct call of enterShop
  // builds the layer anew.
  if (page != currentPage_) enterShop(page);
}

void RQ_ShopScene::touchHelpPageEvent() {
  kit::playClick();
  if (RQ_CommAlert* alert = RQ_CommAlert::start(1, RQ_CommAlert::kDisclaimer)) {
    alert->setContent(kGoldDisclaimer, kHelpFontSize);
  }
}

void RQ_ShopScene::touchEvent(int tag) {
  constexpr int kClose = 3;
  constexpr int kQuickBuy = 4;
  // Tags 0 to 2 are page numbers, but 3 and 4 mean close and quick buy here, not the VIP and money
  // tree pages.
  if (tag >= kGold && tag <= kProps) {
    enterShop(tag);
  } else if (tag == kClose) {
    closeCallBack();
  } else if (tag == kQuickBuy && currentPage_ == kProps) {
    openQuickBuy(kGoodsTab);
  }
}

int RQ_ShopScene::getVipTotalExp(int level) const { return services::vipTotalExp(level); }

void RQ_ShopScene::showLevelVip(int level, int need) {
  engine::Widget* panel = widget(widget("vip_pannel"), "bg");
  if (!panel) return;
  const int maxVip = RQ_ZJHModel::getInstance()->maxVip;
  kit::setText(panel, "up_tip",
               level == maxVip ? std::string("恭喜您，已成功达到满级！") : printed("再充值%dRMB即可提升为", need));
  if (auto* current = engine::seekWidgetByName<engine::ImageView>(panel, "cur_vip")) {
    current->loadTexture(printed("0%d.png", level), engine::ImageSource::Frame);
  }
  if (auto* next = engine::seekWidgetByName<engine::ImageView>(panel, "next_vip")) {
    next->loadTexture(printed("0%d.png", level == maxVip ? level : level + 1), engine::ImageSource::Frame);
    // A need of 1000 or more has a fourth digit, which lengthens the tip, and the badge moves from
    // 221 to 228.
    next->setPosition(need < 1000 ? 221.0f : 228.0f, 1);
  }
  engine::Widget* marks = widget(panel, "progress_bg");
  // The marks are numbered from 1, and a level above 16 stops at item16.
  for (int i = 1; i <= std::min(level, kMostVipMarks); ++i) {
    if (engine::Widget* mark = engine::findWidgetByName(marks, printed("item%d", i))) mark->setVisible(true);
  }
}

void RQ_ShopScene::updateLogoEffect() {
  engine::Widget* logo = widget(widget("head_pannel"), "logo");
  engine::Widget* effect = widget(logo, "effect");
  if (!effect) return;
  // The effect starts invisible so that the first fade in begins from nothing; each round is one
  // second in, one held and one out.
  effect->setOpacity(0);
  effect->setPositionY(effect->getPositionY() + 8);
  effect->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeIn::create(1), engine::DelayTime::create(1), engine::FadeOut::create(1))));
}
