#pragma once

#include "services/common/ServicePopUp.h"

/// The sale offer of one pay point: a picture that the player taps to buy, and a close button. The purchase goes
/// through the model, which looks the goods up by the pay point; the offer goes once the pay order is accepted.
/// Its owner hears 0 when the player closes it and 1 when he taps it to buy.
class RQ_ChargeAlert : public services::ServicePopUp {
 public:
  /// Shared with the best-winner tip and the money-tree purchase: look-ups take only an offer.
  static constexpr int kTag = 2273;
  static constexpr int kZ = 1112;
  static constexpr int kLevel = 50;
  static constexpr const char* kLayout = "zjh_sale/sale_shop_frame_1.json";
  enum OwnerCode { kClosed = 0, kBuying = 1 };
  enum WidgetTag { kCloseTag = 0, kOfferTag = 1 };

  /// The offer already open (with its own pay point), else a new one for the point.
  static RQ_ChargeAlert* start(int point);
  static void stop();

  using services::ServicePopUp::init;
  bool init(int point);
  using kit::ModalLayer::setSelector;
  void removeSelf();
  void stopAlertView();
  void payActionCallBack(int code);
  int payPoint() const { return payPoint_; }

 protected:
  void onBack() override { stop(); }

 private:
  void touched(engine::Widget* sender);

  int payPoint_ = 0;
  engine::Widget* offer_ = nullptr;
};

/// The VIP pack that a player of this VIP level is offered in place of any of the three.
int vipPackFor(int point, int vipLevel);
