#pragma once

#include <cstdint>
#include <string>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "services/bank/LayoutPage.h"

class CCHttpPacket;

/// The red-packet page of the settings window: gold for a friend by his user id, in units of 10,000 gold. The
/// recipient is looked up and confirmed by name first; the fee of the player's VIP level is paid on top, so the
/// page asks for the gold to cover both. It also opens the log of red packets sent and received.
class RQ_HongBaoShop : public bank::LayoutPage {
 public:
  static constexpr const char* kLayout = "zjh_setting/hongbao_layer_1.json";

  static RQ_HongBaoShop* create() { return engine::createWith<RQ_HongBaoShop>(); }
  bool init() override;

  /// The fee in percent at a VIP level, from the goods list; 0 below level 1 or for a level it does not name.
  static int getTransferFeeByLevel(int level);
  int isMoneyCorrectly();
  int isIDCorrectly();
  void touchGiveBtnEvent();
  void updateHttpQueryInfo(const CCHttpPacket& reply);
  void assureTransfer(int code);
  void updateMoney(const CCHttpPacket& reply);
  void touchZengRecordEvent();
  /// Wired to nothing: the rules of red packets in the common alert.
  void touchRuleEvent();
  /// The platform's digit pad for the friend's id and for the amount.
  void openIdPad();
  void openAmountPad();

 private:
  /// The packet that passed the checks; what the confirmation sends, whatever the fields hold by then.
  int64_t checkedGold_ = 0;
  int checkedUid_ = 0;
};

/// The log of the player's red packets, sent and received.
class RQ_TransferLayerLog : public kit::ModalLayer {
 public:
  static constexpr int kTag = 1000;
  static constexpr int kZ = 11;
  static constexpr int kLevel = 82;
  static constexpr const char* kLayout = "zjh_bank/bankbox_log_1.json";

  static RQ_TransferLayerLog* create() { return engine::createWith<RQ_TransferLayerLog>(); }
  bool init() override;
  void updateHttpData(const CCHttpPacket& reply);
  void initLogRecord(const CCHttpPacket& reply);
  /// Claims nothing: its layout's own root keeps the screen below from the touches.
  bool ccTouchBegan(engine::Touch*) override { return false; }

 protected:
  void onBack() override { closeLog(); }

 private:
  void closeLog();
  void showTip(bool shown);

  engine::Widget* panel_ = nullptr;
};
