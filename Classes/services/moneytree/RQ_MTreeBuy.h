#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"

/// Offers a pay point in the money-tree frame: confirm starts the purchase through the model, close gives up. Its
/// owner hears 1 when the purchase starts and 0 when the player closes it; the pop-up goes once the pay order is
/// accepted. It shares its tag with the charge offer and the rooms' best-winner tip, and sees only its own.
class RQ_MTreeBuy : public kit::ModalLayer {
 public:
  static constexpr int kTag = 2273;
  static constexpr int kZ = 1112;
  static constexpr int kLevel = 50;
  static constexpr int kLayoutTag = 100;
  static constexpr const char* kLayout = "sale_shop_frame_1/yaoqianshu_buy_1.json";
  enum Code { kClosed = 0, kBuying = 1 };

  /// A new pop-up for the point on the running scene, whether or not one is open.
  static RQ_MTreeBuy* start(int point);
  static void stop();

  using kit::ModalLayer::init;
  bool init(int point);
  void removeSelf();
  void payActionCallBack(int code);
  void onExit() override;
  int payPoint() const { return point_; }

 protected:
  void onBack() override { stop(); }

 private:
  void touched(engine::Widget* sender);

  int point_ = 0;
};
