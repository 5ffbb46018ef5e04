#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"

class RQ_PlayerModel;

/// The player card that every room opens when a head is touched: the player's avatar, VIP badge, name, sex, win
/// rate, games, gold and signature, a report button, and a row of five expressions. On the own card they are the
/// free faces; on another player's card they are the paid magic expressions thrown at him. Touching one sends one
/// message on the room connection and closes the card. The room hands it a description of the player and its own
/// messages in `CardRules`; the card reads no room's data.
namespace rooms {

struct CardPlayer {
  int uid = 0;
  std::string name;
  int sex = 0;  // 1 male
  std::string avatar;
  std::string signature;
  int64_t money = 0;
  int games = 0;
  int wins = 0;
  int vip = 0;
};

CardPlayer cardPlayerOf(const RQ_PlayerModel& record);

struct CardRules {
  int ownSeat = 0;
  int touchedSeat = 0;
  /// The messages of icon 0-4: a face on the own card, a magic expression on another's.
  std::function<Json::Value(int icon)> faceMessage;
  std::function<Json::Value(int icon)> magicMessage;
  /// The magic expression's price line, and whether gold below it keeps the card open with a toast.
  int64_t magicCost = 0;
  bool checksMagicMoney = false;
  int zOrder = 0;
  /// Sheets the room's card loads besides the common ones.
  std::vector<std::pair<const char*, const char*>> sheets;
};

class RQ_RoomUserInfo : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_room/room_userInfo_1.json";
  static constexpr int kTag = 223;
  static constexpr int kWidgetLevel = 120;
  static constexpr int kIcons = 5;

  /// The card on the running scene, unchanged, or a new one for this player.
  static RQ_RoomUserInfo* start(const CardPlayer& player, CardRules rules);
  static RQ_RoomUserInfo* find();
  /// Removes an open card at once.
  static void stopRoomUserInfo();

  static RQ_RoomUserInfo* create(const CardPlayer& player, CardRules rules);
  using kit::ModalLayer::init;
  bool init(const CardPlayer& player, CardRules rules);

  void setRoomTipNode(engine::Node* node) { tipNode_ = node; }
  bool ownCard() const { return rules_.ownSeat == rules_.touchedSeat; }
  const CardPlayer& player() const { return player_; }

  /// "77％" for 7 wins in 9 games; 0 without games.
  static std::string winRate(int wins, int games);

 private:
  void fill();
  void touchClose();
  void touchReport();
  void touchIcon(engine::Widget* icon);
  void onBack() override { close(); }

  CardPlayer player_;
  CardRules rules_;
  engine::Widget* panel_ = nullptr;
  engine::WeakRef<engine::Node> tipNode_;
};

}  // namespace rooms
