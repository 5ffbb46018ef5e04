#pragma once

#include "services/common/ServicePopUp.h"

/// What each VIP level gives: the bank's capacity and the bankruptcy relief, one row a level, from the VIP list
/// that the login loaded.
class RQ_VIPPrivilege : public services::ServicePopUp {
 public:
  static constexpr int kTag = 3334;
  static constexpr int kZ = 2222;
  static constexpr int kWidgetLevel = 300;
  static constexpr const char* kLayout = "zjh_shop/game_vip_privilege.json";

  static RQ_VIPPrivilege* start();
  static void stop();

  bool init() override;
  void removeSelf() { close(); }
  void showVipList();

 protected:
  void onBack() override { stop(); }

 private:
  void closeButton();

  engine::Widget* panel_ = nullptr;
};
