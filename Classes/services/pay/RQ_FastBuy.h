#pragma once

#include "core/model/ChargeEvents.h"
#include "services/common/ServicePopUp.h"
#include "services/shop/GoodsRows.h"

class CCHttpPacket;

/// The quick buy: one page of gold goods from the goods list, each bought with real money through the model's
/// purchase or with diamonds through the exchange, and a strip with the VIP level and what is left to pay for the
/// next. Its owner hears 1 when a purchase with money was started from a row and 0 when it closes.
class RQ_FastBuy : public services::ServicePopUp {
 public:
  static constexpr int kTag = 2213;
  static constexpr int kZ = 1111;
  static constexpr int kWidgetLevel = 150;
  static constexpr const char* kLayout = "zjh_shop/zjh_shop_fastbuy.json";
  enum OwnerCode { kClosed = 0, kPurchaseStarted = 1 };
  static constexpr const char* kArmatureFile = "zjh_shop/nn_dh_shop.ExportJson";

  /// The quick buy already open, else a new one. Neither number changes it: it takes its own touch level and looks
  /// the same wherever it opens. The openers pass their level and leave out the second.
  static RQ_FastBuy* startRQ_FastBuy(int level, int = 0);
  /// 0 when none is open; otherwise closes it (the owner hears 0) and gives 1.
  static int stopRQ_FastBuy();

  bool init() override;
  using kit::ModalLayer::setSelector;
  void removeSelf() { finish(kClosed); }
  void closeCallBack();
  void showLevelVip(int level, int need);
  int getVipTotalExp(int level) const;
  void updateVipData(float dt);
  void changeTab(int page);
  void callDiamondCallback(int code);
  void listenServerCallback(const CCHttpPacket& reply);
  /// Buys an entry of the diamond list with real money; no row of this layout is bound to it.
  void tapDiamondRow(engine::Widget* row);
  int currentPage() const { return currentPage_; }

 protected:
  void onBack() override;

 private:
  void fillRows();
  void tapRow(engine::Widget* row);
  void showHelp();
  void showPrivileges();
  void closeButton();

  services::ShownVip shown_;
  engine::Widget* panel_ = nullptr;
  int currentPage_ = 0;
};
