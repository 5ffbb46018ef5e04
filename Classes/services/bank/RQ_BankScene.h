#pragma once

#include <cstdint>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "services/bank/LayoutPage.h"

class CCHttpPacket;

/// The bank: the player's safe box for gold, with a page to deposit and withdraw and a page to redeem gift cards.
/// Halls and rooms add it to the running scene at z 11.
class RQ_BankScene : public kit::ModalLayer {
 public:
  static constexpr int kZ = 11;
  static constexpr int kLevel = 50;
  static constexpr const char* kLayout = "zjh_bank/zjh_bank_scene.json";
  enum Page { kMovePage = 0, kCardPage = 1 };

  static RQ_BankScene* create() { return engine::createWith<RQ_BankScene>(); }
  bool init() override;
  void showBankPage(int page);
  int currentPage() const { return page_; }

 private:
  void closeTapped();
  void movePageTapped();
  void cardPageTapped();
  void helpTapped();

  int page_ = kMovePage;
  engine::Widget* panel_ = nullptr;
};

/// Deposits and withdrawals, in units of 10,000 gold, with the bank's figures and its capacity at the player's VIP
/// level.
class RQ_BankCunQuLayer : public bank::LayoutPage {
 public:
  static constexpr const char* kLayout = "zjh_bank/bank_cunqu_layer_1.json";

  static RQ_BankCunQuLayer* create() { return engine::createWith<RQ_BankCunQuLayer>(); }
  bool init() override;
  void updateMoneyInfo(float dt);
  /// The capacity text of a VIP level: "0" below level 1.
  static std::string getVipBanSizeByLevel(int level);
  int isSaveValueCorrectly();
  void touchCunruBtnEvent();
  void touchQuchuBtnEvent();
  void listenToServerCallback(const CCHttpPacket& reply);
  void fastBuyCallBack(int code);
  /// The platform's digit pad for the amount.
  void openAmountPad();

 private:
  void move(bool save);

  int shownVip_ = -1;
  int64_t shownBank_ = -1;
  int64_t shownGold_ = -1;
};

/// Redeems a gift card by its number and password.
class RQ_BankDuiHuanLayer : public bank::LayoutPage {
 public:
  static constexpr const char* kLayout = "zjh_bank/bank_duihuan_layer_1.json";

  static RQ_BankDuiHuanLayer* create() { return engine::createWith<RQ_BankDuiHuanLayer>(); }
  bool init() override;
  int isSaveValueCorrectly();
  void touchAssureEvent();
  void listenToServerCallback(const CCHttpPacket& reply);
  /// The platform's digit pad for the card number and for the password.
  void openCardPad();
  void openPasswordPad();
};
