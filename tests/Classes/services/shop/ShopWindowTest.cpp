/*
 * Covers the shop window: the page it opens on, the change of pages by its tabs and the texts of
 * the gold rows. A page is a child of the window's right-hand area, so the tests look at that
 * area's children to see what is shown. Goods come from the cached list, which has to be in place
 * before the window is opened.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "services/shop/RQ_ShopPages.h"
#include "services/shop/RQ_ShopScene.h"
#include "tests/Classes/services/ServiceFixture.h"

namespace {

using test::ServiceFixture;

struct ShopWindow : ServiceFixture {
  RQ_ShopScene* open() {
    RQ_ShopScene* shop = RQ_ShopScene::create();
    scene().addChild(shop, 10);
    frames(1);
    return shop;
  }
  // The children of the area on the right. One child means that the old page was removed when the
  // new one came.
  static std::vector<engine::Node*> pages(RQ_ShopScene* shop) {
    return engine::findWidgetByName(shop->root(), "right_root")->getNodes();
  }
};

TEST_F(ShopWindow, ItOpensOnTheGoldPageWhateverPageItsOpenerStored) {
  // A stored index of 1 must be ignored when the window opens.
  RQ_ZJHModel::getInstance()->shopPageIndex = 1;
  RQ_ShopScene* shop = open();
  EXPECT_EQ(shop->currentPage(), RQ_ShopScene::kGold);
  ASSERT_EQ(pages(shop).size(), 1u);
  EXPECT_NE(dynamic_cast<RQ_DrinkShop*>(pages(shop)[0]), nullptr);
}

TEST_F(ShopWindow, ATabReplacesThePageAndTheMoneyTreeLeavesTheAreaEmpty) {
  RQ_ShopScene* shop = open();
  engine::Node* gold = pages(shop)[0];
  shop->touchGoldPageEvent();
  // Comparing pointers shows that the page was kept and not rebuilt as an equal one.
  EXPECT_EQ(pages(shop)[0], gold) << "the tab of the page shown does nothing";
  shop->touchVipPageEvent();
  ASSERT_EQ(pages(shop).size(), 1u);
  EXPECT_NE(dynamic_cast<RQ_NewVipShop*>(pages(shop)[0]), nullptr);
  EXPECT_EQ(RQ_ZJHModel::getInstance()->shopPageIndex, RQ_ShopScene::kVip);
  shop->touchTreePageEvent();
  // The money tree has no page of its own in this area, so the area is emptied and the gold
  // description hidden. The next tab must bring the description back.
  EXPECT_TRUE(pages(shop).empty());
  EXPECT_FALSE(engine::findWidgetByName(shop->root(), "jinbi_desc")->isVisible());
  shop->touchPropPageEvent();
  EXPECT_TRUE(engine::findWidgetByName(shop->root(), "jinbi_desc")->isVisible());
}

TEST_F(ShopWindow, GoldRowsShowTheirPriceAndRateAsTheyArePaid) {
  cache(kGoodsListRequest, R"({"ret": 0, "data": {"drinks_list": [
      {"id": 1, "p_type": 1, "price": 60, "g_value": 66000, "sort": 2},
      {"id": 2, "p_type": 0, "price": 6, "g_value": 60000, "sort": 1},
      {"id": 3, "p_type": 0, "price": 0, "g_value": 60000, "sort": 3}]}})");
  RQ_ShopScene* shop = open();
  engine::Node* page = pages(shop)[0];
  // Looks up in two steps, because the price and the rate are both named "label" and differ only
  // in the panel that holds them.
  auto text = [&](int row, const char* within, const char* name) {
    engine::Widget* item = engine::findWidgetByName(page, "item" + std::to_string(row));
    auto* label = dynamic_cast<engine::Text*>(engine::findWidgetByName(engine::findWidgetByName(item, within), name));
    return label ? label->getString() : "(none)";
  };
  // By sort, the rows are ids 2, 1 and 3. The rates are 60000 / 6 = 10000 and 66000 / 60 = 1100,
  // with the unit following p_type. A price of 0 has no rate, so the third text is blank.
  EXPECT_EQ(text(1, "buy", "label"), "￥6");
  EXPECT_EQ(text(1, "desc_bg", "label"), "1Y=10000金币");
  EXPECT_EQ(text(2, "buy", "label"), "60");
  EXPECT_EQ(text(2, "desc_bg", "label"), "1钻=1100金币");
  EXPECT_EQ(text(3, "desc_bg", "label"), "");
}

}  // namespace
