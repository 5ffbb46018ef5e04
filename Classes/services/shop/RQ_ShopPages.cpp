/*
 * Fills the shop's pages from cached replies and starts purchases from their rows. GoodsRowsPage
 * lays the sorted goods over the numbered items of its layout, leaves the look of a row to fillRow
 * and tags it with the entry's index, by which buy finds the entry again. RQ_PropShop and the VIP
 * page clone a template item into a list instead. Where diamonds can be short, callDiamondCallback
 * leads on to the quick buy. The VIP page compares its strip with the model once a second.
 */
#include "services/shop/RQ_ShopPages.h"

#include <algorithm>
#include <cstdio>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/Level.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "net/http/RequestCatalogue.h"
#include "services/common/CachedReplies.h"
#include "services/pay/RQ_ChargeManager.h"
#include "services/pay/RQ_FastBuy.h"
#include "services/shop/GoodsRows.h"

namespace {

constexpr engine::Vec2 kMoneyPriceAt{0, 3};
/// Prop pictures drawn larger than the others.
constexpr const char* kLargeProps[] = {"shop-item03.png", "shop-item04.png", "shop-item05.png", "shop-item06.png"};
constexpr float kLargePropScale = 0.6f;
constexpr int kPercentPerLevel = 10;
enum QuickBuyTab { kGoodsTab = 0 };

// The values pass through C varargs, so their types must match the format exactly: a 64-bit number
// is cast to long long for %lld, as yuan does. Longer texts are cut at 95 bytes.
std::string printed(const char* format, auto... values) {
  char text[96];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string yuan(int64_t price) { return printed("￥%lld", static_cast<long long>(price)); }

void show(engine::Node* within, const char* name, bool visible) {
  if (engine::Widget* w = kit::widget(within, name)) w->setVisible(visible);
}

/// A short purse opens the quick buy on its goods.
void offerQuickBuy(int code) {
  // Any other answer to the alert leaves the player on the page.
  if (code != 1) return;
  if (RQ_FastBuy* quickBuy = RQ_FastBuy::startRQ_FastBuy(kQuickBuyLevel)) quickBuy->changeTab(kGoodsTab);
}

// Read from the cache on each call, so no page holds on to a list between filling its rows and a
// tap.
engine::JsonView goods(const char* list) { return services::cachedData(kGoodsListRequest)[list]; }

}  // namespace

bool GoodsRowsPage::initRows(const char* listName) {
  // Only the pointer is kept, for entryOf to use later, so the name has to live as long as the
  // page, as a literal does.
  listName_ = listName;
  if (!initPage(kLayout)) return false;
  root()->setTouchEnabled(false);
  engine::JsonView list = goods(listName_);
  int row = 0;
  // With sorts of 30, 10 and 20, "item1" shows entry 1, "item2" entry 2 and "item3" entry 0.
  for (int index : services::displayOrder(list)) {
    // Entries beyond the layout's rows are left out.
    engine::Widget* item = engine::findWidgetByName(root(), printed("item%d", ++row));
    if (!item) break;
    // Hidden before fillRow runs, so a page can still show it for an entry of its own choice.
    show(item, "zeng", false);
    fillRow(item, list[index]);
    // The button gives up its touch so that the whole row takes the tap; the handler needs the
    // row, since the tag sits there.
    if (engine::Widget* button = kit::widget(item, "buy")) button->setTouchEnabled(false);
    // The index in the unsorted list, not the row's number: entryOf looks it up there.
    item->setTag(index);
    kit::onTap(item, this, &GoodsRowsPage::buy);
  }
  return true;
}

// Holds as long as the cached list keeps the order it had when the rows were filled.
engine::JsonView GoodsRowsPage::entryOf(engine::Widget* row) const { return goods(listName_)[row->getTag()]; }

RQ_DrinkShop* RQ_DrinkShop::create() { return engine::createWith<RQ_DrinkShop>(); }

void RQ_DrinkShop::fillRow(engine::Widget* row, engine::JsonView entry) {
  const int64_t value = entry["g_value"].asInt64();
  const int64_t price = entry["price"].asInt64();
  const bool withMoney = entry["p_type"].asInt() == services::kPaidWithMoney;
  kit::setMoney(row, "gold_num", value);
  engine::Widget* button = kit::widget(row, "buy");
  engine::Widget* label = kit::widget(button, "label");
  kit::setText(label, withMoney ? yuan(price) : kit::moneyText(price));
  // Money prices have no diamond icon beside them, so the label moves to a place of its own.
  if (withMoney && label) label->setPosition(kMoneyPriceAt);
  show(button, "icon", !withMoney);
  // 60000 gold for 6 yuan reads "1Y=10000金币"; a price of 0 or less leaves the text empty.
  kit::setText(kit::widget(row, "desc_bg"), "label",
               services::rateText(withMoney ? "1Y=%lld金币" : "1钻=%lld金币", value, price));
}

void RQ_DrinkShop::buy(engine::Widget* row) {
  services::buyGoods(this, entryOf(row), {this, &RQ_DrinkShop::callDiamondCallback});
}

void RQ_DrinkShop::callDiamondCallback(int code) { offerQuickBuy(code); }

void RQ_DrinkShop::listenServerCallback(const CCHttpPacket& reply) { services::takeExchangeReply(reply); }

RQ_OnlineShop* RQ_OnlineShop::create() { return engine::createWith<RQ_OnlineShop>(); }

void RQ_OnlineShop::fillRow(engine::Widget* row, engine::JsonView entry) {
  const int64_t price = entry["price"].asInt64();
  if (auto* icon = engine::seekWidgetByName<engine::ImageView>(row, "icon")) {
    icon->loadTexture(entry["icon"].asString() + ".png", engine::ImageSource::Frame);
  }
  kit::setMoney(row, "gold_num", entry["g_value"].asInt64());
  // The rate counts the bonus in "ext_money", while "gold_num" above shows the goods without it:
  // 60 and a bonus of 6 for 6 yuan give 11 a yuan.
  kit::setText(kit::widget(row, "desc_bg"), "label",
               services::rateText("1Y=%lld钻", entry["g_value"].asInt64() + entry["ext_money"].asInt64(), price));
  kit::setText(kit::widget(row, "buy"), "label", yuan(price));
}

void RQ_OnlineShop::buy(engine::Widget* row) {
  engine::JsonView entry = entryOf(row);
  // Goods of this page go straight to the purchase with money; "p_type" is not consulted.
  RQ_ZJHModel::getInstance()->requestNormalCZ(entry["id"].asString(), entry["price"].asInt());
}

RQ_PropShop* RQ_PropShop::create() { return engine::createWith<RQ_PropShop>(); }

bool RQ_PropShop::init() {
  Level::getInstance()->setLevel(0);
  if (!initPage(kLayout)) return false;
  setAnchorPoint({0, 0});
  auto* list = engine::seekWidgetByName<engine::ListView>(root(), "list");
  engine::Widget* model = kit::widget(root(), "item");
  // Without a list or a template the page still opens, only without goods.
  if (!list || !model) return true;
  list->setClippingEnabled(true);
  list->removeAllItems();
  engine::JsonView props = goods("g5_list");
  std::size_t position = 0;
  for (int index : services::displayOrder(props)) {
    engine::JsonView entry = props[index];
    engine::Widget* item = model->clone();
    // Set on each clone, so that it shows even if the template is hidden in the layout.
    item->setVisible(true);
    const std::string picture = entry["icon"].asString() + ".png";
    if (auto* icon = engine::seekWidgetByName<engine::ImageView>(item, "icon")) {
      icon->loadTexture(picture, engine::ImageSource::Frame);
      // The names are compared with ".png" already added, so the entry's icon "shop-item03"
      // matches the first of them.
      for (const char* large : kLargeProps) {
        if (picture == large) icon->setScale(kLargePropScale);
      }
    }
    kit::setText(item, "title", entry["name"].asString());
    kit::setText(item, "desc", entry["desc"].asString());
    engine::Widget* assure = kit::widget(item, "assure");
    const bool withMoney = entry["p_type"].asInt() == services::kPaidWithMoney;
    const long long price = entry["price"].asInt64();
    if (engine::Widget* label = kit::widget(assure, "price")) {
      // Diamonds are written out in full here, where RQ_DrinkShop shortens them to money text.
      kit::setText(label, withMoney ? yuan(price) : printed("%lld", price));
      if (withMoney) {
        // With no icon to make room for, the price is centred on the button's origin.
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(0, 0);
      }
    }
    show(assure, "icon", !withMoney);
    if (assure) {
      // The tag goes on the button and not on the item, because the button is the widget that buy
      // receives.
      assure->setTag(index);
      kit::onTap(assure, this, &RQ_PropShop::buy);
    }
    // position counts the rows in display order, while index names the entry; the two differ as
    // soon as the sort moves anything.
    list->insertCustomItem(item, position++);
  }
  // The template itself is no goods row, so it disappears once the clones stand, or when there are
  // no goods at all.
  if (model) model->setVisible(false);
  return true;
}

void RQ_PropShop::buy(engine::Widget* assure) {
  services::buyGoods(this, goods("g5_list")[assure->getTag()], {this, &RQ_PropShop::callDiamondCallback});
}

void RQ_PropShop::callDiamondCallback(int code) { offerQuickBuy(code); }

void RQ_PropShop::listenServerCallback(const CCHttpPacket& reply) { services::takeExchangeReply(reply); }

RQ_NewVipShop* RQ_NewVipShop::create() { return engine::createWith<RQ_NewVipShop>(); }

bool RQ_NewVipShop::init() {
  if (!initPage(kLayout)) return false;
  setAnchorPoint({0, 0});
  root()->setTouchEnabled(false);
  // The result is ignored on purpose of the first drawing: it is false for a player with no
  // experience and no level, whose strip must be drawn too.
  shown_.update();
  showLevelVip(shown_.level, shown_.need());
  showVipListView();
  schedule(&RQ_NewVipShop::updateVipData, 1.0f);
  return true;
}

int RQ_NewVipShop::getVipTotalExp(int level) const { return services::vipTotalExp(level); }

void RQ_NewVipShop::showLevelVip(int level, int need) {
  engine::Widget* footer = kit::widget(root(), "footer_bg");
  const int maxVip = RQ_ZJHModel::getInstance()->maxVip;
  kit::setText(footer, "tip", services::vipTip(level, need, maxVip));
  if (auto* left = engine::seekWidgetByName<engine::ImageView>(footer, "left_vip")) {
    // The left badge is the player's level and the right one the top level, not the next.
    left->loadTexture(printed("zjh_shop/%d.png", level));
  }
  if (auto* right = engine::seekWidgetByName<engine::ImageView>(footer, "right_vip")) {
    right->loadTexture(printed("zjh_shop/%d.png", maxVip));
  }
  if (auto* progress = engine::seekWidgetByName<engine::LoadingBar>(kit::widget(footer, "progress_bg"), "progress")) {
    // The bar moves in whole levels, 10 percent each: level 3 gives 30. Experience within a level
    // shows only in the tip's remaining amount.
    progress->setPercent(static_cast<float>(level * kPercentPerLevel));
  }
}

void RQ_NewVipShop::updateVipData(float) {
  // update also stores the new pair, so one change redraws the strip once.
  if (shown_.update()) showLevelVip(shown_.level, shown_.need());
}

void RQ_NewVipShop::showVipListView() {
  kit::onTap(kit::widget(root(), "footer_bg"), "up_btn", this, &RQ_NewVipShop::touchUpVipEvent);
  auto* list = engine::seekWidgetByName<engine::ListView>(root(), "listview");
  engine::Widget* model = kit::widget(root(), "item");
  if (!list || !model) return;
  list->removeAllItems();
  list->setClippingEnabled(true);
  engine::JsonView privileges = services::cachedData(requests::kVipInfo.code)["lists"];
  for (unsigned i = 0; i < privileges.size(); ++i) {
    engine::Widget* item = model->clone();
    item->setVisible(true);
    if (auto* badge = engine::seekWidgetByName<engine::ImageView>(item, "vip")) {
      // The texts carry no level of their own; their place tells it, the first being VIP 1 with
      // "zjh_shop/1.png".
      badge->loadTexture(printed("zjh_shop/%u.png", i + 1));
    }
    kit::setText(item, "desc", privileges[static_cast<int>(i)].asString());
    list->insertCustomItem(item, i);
  }
  model->setVisible(false);
}

void RQ_NewVipShop::touchUpVipEvent() { RQ_ChargeManager::getInstance()->execute(kChargeVipButton); }

namespace {
constexpr float kVipListWidth = 1150;
constexpr float kVipListHeight = 400;
constexpr float kVipRowHeight = 100;
/// Where a column of the VIP table sits: five columns stand wider apart than other counts.
float vipColumnX(int column, int columns) {
  // Five columns stand at 120, 370, 620, 870 and 1120, the last still within the row's width of
  // 1150; four stand at 120, 320, 520 and 720.
  return 120 + (columns == 5 ? 250.0f : 200.0f) * static_cast<float>(column);
}
}  // namespace

void RQ_NewVipShop::showVipTitle() {
  engine::JsonView data = services::cachedData(requests::kVipList.code);
  const int columns = data["cols_num"].asInt();
  for (int i = 0; i < columns; ++i) {
    engine::Text* title = engine::Text::create(data["title"][i].asString(), "Arial", 30);
    title->setColor({43, 190, 122});
    // The same column function places the cells in showVipList, so headings and cells line up
    // while the list stays at the root's left edge.
    title->setPosition(vipColumnX(i, columns), 502);
    root()->addChild(title);
  }
}

void RQ_NewVipShop::showVipList() {
  engine::JsonView data = services::cachedData(requests::kVipList.code);
  engine::ListView* list = engine::ListView::create();
  list->setContentSize({kVipListWidth, kVipListHeight});
  list->setClippingEnabled(true);
  engine::JsonView rows = data["vip"];
  // The column count comes from the reply and not from the row's length, so each row gets as many
  // cells as there are headings.
  const int columns = data["cols_num"].asInt();
  for (unsigned r = 0; r < rows.size(); ++r) {
    engine::Widget* row = engine::Widget::create();
    row->setContentSize({kVipListWidth, kVipRowHeight});
    for (int c = 0; c < columns; ++c) {
      engine::Text* cell = engine::Text::create(rows[static_cast<int>(r)][c].asString(), "Thonburi", 29);
      cell->setPosition(vipColumnX(c, columns), kVipRowHeight / 2);
      row->addChild(cell);
    }
    list->pushBackCustomItem(row);
  }
  root()->addChild(list);
  // The player's own level stands at the top of the view, as far as the rows below it reach.
  list->refreshView();
  // Ten rows are 1000 high, 600 more than the view. At VIP 4 three rows belong above it, so the
  // list jumps to 300 of 600, which is 50 percent.
  const float overflow = static_cast<float>(rows.size()) * kVipRowHeight - kVipListHeight;
  // Levels 0 and 1 both leave the list at its top.
  const int above = std::max(0, RQ_ZJHModel::getInstance()->vlevel - 1);
  // When all rows fit there is nothing to scroll, and the check also keeps a zero out of the
  // division.
  if (overflow > 0) list->jumpToPercentVertical(100.0f * static_cast<float>(above) * kVipRowHeight / overflow);
}

void RQ_NewVipShop::touchBuyPropEvent(int index) {
  // The index counts in the unsorted list, like the tags that RQ_PropShop::init sets.
  engine::JsonView entry = goods("g5_list")[index];
  RQ_ZJHModel::getInstance()->requestNormalCZ(entry["id"].asString(), entry["price"].asInt());
}
