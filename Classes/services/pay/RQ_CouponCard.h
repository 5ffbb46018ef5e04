#pragma once

#include <array>

#include "services/common/ServicePopUp.h"

class CCHttpPacket;

/// The week and the month card: each is bought once with real money, pays gold at purchase, and then lets the
/// player take a fixed amount of gold once a day for 7 or 30 days. A card counts as bought only once the server's
/// push has credited it.
class RQ_CouponCard : public services::ServicePopUp {
 public:
  static constexpr int kTag = 2256;
  static constexpr int kZ = 1111;
  static constexpr int kWidgetLevel = 150;
  static constexpr const char* kLayout = "zjh_shop/zjh_youhuika_layer.json";
  enum Card { kWeekCard = 0, kMonthCard = 1, kCardCount = 2 };
  /// A card's state in the model.
  enum CardState { kNotBought = 0, kGoldWaiting = 1, kTakenToday = 2 };

  static RQ_CouponCard* startRQ_CouponCard(int, int);
  static void stopRQ_CouponCard();

  bool init() override;
  using kit::ModalLayer::setSelector;
  void closeCallBack();
  void updatePageInfo(float dt);
  void listenServerCallback(const CCHttpPacket& reply);

 protected:
  void onBack() override;

 private:
  void fillCard(int card);
  void showState(int card, int state);
  void buy(engine::Widget* button);
  void claim(engine::Widget* button);
  void closeButton();

  engine::Widget* panel_ = nullptr;
  int chosen_ = 0;
  std::array<int, kCardCount> shownState_{};
};
