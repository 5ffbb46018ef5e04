#pragma once

#include "services/common/ServicePopUp.h"

namespace engine {
class TextBMFont;
}

/// The full shop: five tabs on the left (gold, diamonds, props, VIP, money tree), the chosen page on the right, and
/// a header with the player's gold and diamonds, which open the quick buy. It always opens on the gold page.
class RQ_ShopScene : public services::ServicePopUp {
 public:
  static constexpr int kWidgetLevel = 50;
  static constexpr const char* kLayout = "zjh_shop/zjh_shop_scene.json";
  enum Page { kGold = 0, kDiamonds = 1, kProps = 2, kVip = 3, kMoneyTree = 4, kPageCount = 5 };

  static RQ_ShopScene* create();
  /// A scene of its own holding a new window; nothing opens the shop this way.
  static engine::Scene* scene();

  bool init() override;
  void enterShop(int page);
  void initShop(int page);
  void updatePersionInfo(float dt);
  int currentPage() const { return currentPage_; }

  void touchCloseEvent();
  void touchGoldBgEvent();
  void touchZuanBgEvent();
  void touchGoldPageEvent() { touchTab(kGold); }
  void touchZuanPageEvent() { touchTab(kDiamonds); }
  void touchPropPageEvent() { touchTab(kProps); }
  void touchVipPageEvent() { touchTab(kVip); }
  void touchTreePageEvent() { touchTab(kMoneyTree); }

  // Kept for the shop's older pages; no widget is bound to them.
  void touchHelpPageEvent();
  void touchEvent(int tag);
  void closeCallBack() { close(); }
  void helpCallback(int) {}
  void rechargeCallback(int) {}
  void updateBtnEffect(float) {}
  void updateVipPage(int page) { vipPage_ = page; }
  int getVipTotalExp(int level) const;
  void showLevelVip(int level, int need);
  void updateLogoEffect();

 protected:
  void onBack() override { close(); }

 private:
  void touchTab(int page);

  int currentPage_ = kGold;
  int vipPage_ = 0;
  engine::TextBMFont* goldLabel_ = nullptr;
  engine::TextBMFont* diamondLabel_ = nullptr;
};
