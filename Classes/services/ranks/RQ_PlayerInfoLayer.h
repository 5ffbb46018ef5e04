#pragma once

#include <string>

#include "services/common/ServicePopUp.h"

/// The hall's player card: one player's avatar, name, VIP badge, gold, sex, games and win rate and signature,
/// either the logged-in player's from the model or an entry of a board of the rank reply. The opener sets the
/// model's card source (list kind and entry index, -1 for the player himself) first. While it is up the list views
/// below take no touches.
class RQ_PlayerInfoLayer : public services::ServicePopUp {
 public:
  static constexpr int kTag = 225;
  static constexpr int kZOrder = 11;
  static constexpr int kWidgetLevel = 50;
  static constexpr int kOwnPlayer = -1;
  static constexpr const char* kLayout = "zjh_comm/player_info.json";

  static RQ_PlayerInfoLayer* startSettings();
  static void stopSettings();
  static RQ_PlayerInfoLayer* create();
  bool init() override;

  void touchCloseEvent();
  void closeCallback() { stopSettings(); }
  void removeSelf() { removeFromParent(true); }
  void touchEvent(engine::Widget* sender);
  void downOver() {}

  engine::Node* parentScene() const { return parent_.get(); }

 protected:
  void onBack() override { stopSettings(); }

 private:
  void showOwnPlayer();
  void showRankEntry(int listKind, int index);

  engine::WeakRef<engine::Node> parent_;
  engine::Widget* panel_ = nullptr;
};

/// The card's win rate of the logged-in player: "77%" for 7 of 9, "0%" before any game.
std::string ownWinRateText(int won, int played);
