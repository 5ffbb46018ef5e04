#pragma once

#include <json/value.h>

#include "RQ_MyGUI/base/ModalLayer.h"

class CCHttpPacket;

/// The recharge jackpot: its rules on one tab and the players who won from it on the other, both from one reply,
/// which is asked for again until it comes. It shares its tag with the mail box and the player card, and sees only
/// its own.
class RQ_ChargePoolLayer : public kit::ModalLayer {
 public:
  static constexpr int kTag = 225;
  static constexpr int kZ = 11;
  static constexpr int kLevel = 50;
  static constexpr const char* kLayout = "shop_new_scene/new/chongzhi_jiangchi_layer_1.json";
  enum Tab { kRulesTab = 0, kWinnersTab = 1 };

  /// The window under its tag on the running scene, else a new one added there.
  static RQ_ChargePoolLayer* startSettings();
  static void stopSettings();
  static RQ_ChargePoolLayer* create() { return engine::createWith<RQ_ChargePoolLayer>(); }

  bool init() override;
  void closeCallback();
  void removeSelf() { close(); }
  void showTabPage(int tab);
  void showPageContent(int tab);
  void listenServerCalllback(const CCHttpPacket& reply);

  int currentTab() const { return tab_; }
  bool loaded() const { return loaded_; }

 protected:
  // The back key closes as the close button does, taking down the busy indicator of a load still open.
  void onBack() override { closeCallback(); }

 private:
  void rulesTapped();
  void winnersTapped();
  void ask();
  void fillWinners(engine::Widget* records);

  int tab_ = kWinnersTab;
  engine::Scene* parent_ = nullptr;
  engine::Widget* panel_ = nullptr;
  bool loaded_ = false;
  Json::Value data_;
};
