#pragma once

#include "engine/base/Json.h"
#include "services/shop/GoodsRows.h"
#include "services/shop/ShopPage.h"

class CCHttpPacket;

/// The gold and diamond pages share one layout of rows; each row is one entry of its goods list, in display order.
class GoodsRowsPage : public services::ShopPage {
 public:
  static constexpr const char* kLayout = "zjh_shop/shop_jinbi_layer.json";

 protected:
  bool initRows(const char* listName);
  engine::JsonView entryOf(engine::Widget* row) const;
  virtual void fillRow(engine::Widget* row, engine::JsonView entry) = 0;
  virtual void buy(engine::Widget* row) = 0;

 private:
  const char* listName_ = "";
};

/// Gold, bought with diamonds or with real money.
class RQ_DrinkShop : public GoodsRowsPage {
 public:
  static RQ_DrinkShop* create();
  bool init() override { return initRows("drinks_list"); }
  void callDiamondCallback(int code);
  void listenServerCallback(const CCHttpPacket& reply);

 protected:
  void fillRow(engine::Widget* row, engine::JsonView entry) override;
  void buy(engine::Widget* row) override;
};

/// Diamonds, bought with real money.
class RQ_OnlineShop : public GoodsRowsPage {
 public:
  static RQ_OnlineShop* create();
  bool init() override { return initRows("diamond_list"); }

 protected:
  void fillRow(engine::Widget* row, engine::JsonView entry) override;
  void buy(engine::Widget* row) override;
};

/// Props, in a list cloned from one template.
class RQ_PropShop : public services::ShopPage {
 public:
  static constexpr const char* kLayout = "zjh_shop/prop_new_shop_1.json";
  static RQ_PropShop* create();
  bool init() override;
  void callDiamondCallback(int code);
  void listenServerCallback(const CCHttpPacket& reply);

 private:
  void buy(engine::Widget* assure);
};

/// The VIP level reached, what is left to pay for the next, and the privileges of every level.
class RQ_NewVipShop : public services::ShopPage {
 public:
  static constexpr const char* kLayout = "zjh_shop/game_vip_1.json";
  static RQ_NewVipShop* create();
  bool init() override;
  int getVipTotalExp(int level) const;
  void showLevelVip(int level, int need);
  void updateVipData(float dt);
  void showVipListView();
  void touchUpVipEvent();
  /// The VIP list as a table, a row a level; no page shows it.
  void showVipTitle();
  void showVipList();
  /// Buys a prop with real money; nothing calls it.
  void touchBuyPropEvent(int index);

 private:
  services::ShownVip shown_;
};
