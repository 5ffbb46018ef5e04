#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "RQ_MyGUI/base/ModalLayer.h"
#include "rooms/common/FaceCommands.h"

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

/// What a room's card sends for icon i (0-4): a face on the own card, a magic expression on another's. Each
/// expression number is i plus the row's base.
struct CardMessages {
  int faceCommand;
  const char* faceKey;
  int faceBase;
  int gameType;
  int magicCommand;
  const char* targetKey;  // the touched seat
  const char* magicKey;
  int magicBase;
  bool withUid = false;        // "uid", the own user id
  bool withTargetUid = false;  // "targetuid", the shown player's
  bool withPrice = false;      // "price", the configuration's price of the expression
  /// Gold below the magic cost keeps the card open with a toast; otherwise the server decides.
  bool checksMoney = false;
  int zOrder = 0;
};

inline constexpr CardMessages kZjhCard{.faceCommand = faces::kTableFace,
                                       .faceKey = "faceid",
                                       .faceBase = 1,
                                       .gameType = 1,
                                       .magicCommand = faces::kTableMagic,
                                       .targetKey = "target_seatid",
                                       .magicKey = "type",
                                       .magicBase = 1,
                                       .withPrice = true,
                                       .checksMoney = true,
                                       .zOrder = 10};
inline constexpr CardMessages kHundredBullCard{.faceCommand = faces::kBullFace,
                                               .faceKey = "expressionid",
                                               .faceBase = 1,
                                               .gameType = 2,
                                               .magicCommand = faces::kBullMagic,
                                               .targetKey = "reciveseatid",
                                               .magicKey = "expressionid",
                                               .magicBase = 1,
                                               .withUid = true};
inline constexpr CardMessages kDragonTigerCard{.faceCommand = faces::kDragonTigerFace,
                                               .faceKey = "expressionid",
                                               .faceBase = 1,
                                               .gameType = 3,
                                               .magicCommand = faces::kDragonTigerMagic,
                                               .targetKey = "reciveseatid",
                                               .magicKey = "expressionid",
                                               .magicBase = 0,
                                               .withUid = true,
                                               .withTargetUid = true};
inline constexpr CardMessages kNiuNiuCard{.faceCommand = faces::kTableFace,
                                          .faceKey = "faceid",
                                          .faceBase = 0,
                                          .gameType = 0,
                                          .magicCommand = faces::kTableMagic,
                                          .targetKey = "reciveseatid",
                                          .magicKey = "expressionid",
                                          .magicBase = 0,
                                          .withUid = true};
/// The crazy-NiuNiu room sends NiuNiu's messages under its own game type.
inline constexpr CardMessages kCrazyNiuNiuCard = [] {
  CardMessages row = kNiuNiuCard;
  row.gameType = 6;
  return row;
}();
/// The PPL room sends ZJH's messages under its own commands.
inline constexpr CardMessages kPplCard = [] {
  CardMessages row = kZjhCard;
  row.faceCommand = faces::kPplFace;
  row.magicCommand = faces::kPplMagic;
  return row;
}();

struct CardRules {
  CardMessages messages = kZjhCard;
  int ownSeat = 0;
  int touchedSeat = 0;
  /// The magic expression's price line, and the bar of `checksMoney`.
  int64_t magicCost = 0;
  /// Sheets the room's card loads besides the common ones.
  std::vector<std::pair<const char*, const char*>> sheets;
};

/// The message of icon i on the card.
Json::Value cardMessage(const CardRules& rules, const CardPlayer& player, int icon);

class RQ_RoomUserInfo : public kit::ModalLayer {
 public:
  static constexpr const char* kLayout = "zjh_room/room_userInfo_1.json";
  static constexpr int kTag = 223;
  static constexpr int kWidgetLevel = 120;
  static constexpr int kIcons = 5;

  /// The card on the running scene, unchanged, or a new one for this player.
  static RQ_RoomUserInfo* startRoomUserInfo(const CardPlayer& player, CardRules rules);
  /// The same, with the hundred-player rooms' or the NiuNiu rooms' messages by the room kind: 2 dragon-tiger and
  /// red-black, 5 NiuNiu, 6 crazy NiuNiu.
  static RQ_RoomUserInfo* startRoomUserInfoByRoomType(const CardPlayer& player, CardRules rules, int kind);
  static RQ_RoomUserInfo* startPPLRoomUserInfo(const CardPlayer& player, CardRules rules);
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
