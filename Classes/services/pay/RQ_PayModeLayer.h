#pragma once

#include "services/common/ServicePopUp.h"

/// The choice of the pay channel for one purchase. The button tapped leaves its pay mode in the model, the
/// chooser closes, and the close callback (the model's, which then sends the pay order) runs once. The back key
/// does not close it: the close button is the way out.
class RQ_PayModeLayer : public services::ServicePopUp {
 public:
  static constexpr int kTag = 300;
  static constexpr int kZ = 2222;
  static constexpr int kWidgetLevel = 151;
  static constexpr const char* kLayout = "gold_buy/payModelLayer_1.json";
  /// The pay modes that the buttons leave in the model.
  enum PayMode { kNone = 0, kApple = 1, kChannelOne = 2, kChannelTwo = 3, kChannelThree = 4 };

  static RQ_PayModeLayer* startRQ_FastBuy(int, int);
  static void stopRQ_FastBuy();

  bool init() override;
  void setSelector(engine::Callback<void()> onClose) { onClose_ = std::move(onClose); }
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)()) {
    onClose_ = engine::Callback<void()>(target, selector);
  }
  void removeSelf();
  void closeCallBack();

 protected:
  void onBack() override;

 private:
  void choose(int mode);
  void chooseNone() { choose(kNone); }
  void chooseOne() { choose(kChannelOne); }
  void chooseTwo() { choose(kChannelTwo); }
  void chooseThree() { choose(kChannelThree); }

  engine::Callback<void()> onClose_;
  bool backKeyLocked_ = false;
};
