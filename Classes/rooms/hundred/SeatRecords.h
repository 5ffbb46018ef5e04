#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/RQ_PlayerModel.h"
#include "engine/base/Json.h"
#include "rooms/hundred/RoomRules.h"

namespace hundred {

/// The seat records of a hundred-player room: the rich seats, the crowd, the banker and the user's own, filled from
/// the player objects of the table messages. The user sits on his own record until he takes a rich seat.
class SeatRecords {
 public:
  /// The avatar that the model chooses from a player object.
  using AvatarOf = std::function<std::string(const Json::Value&)>;

  SeatRecords(const RoomRules& rules, AvatarOf avatarOf);

  /// Every seat empty and the user on his own record.
  void clear();
  /// Null for a seat the room does not have.
  RQ_PlayerModel* record(int seat);
  int ownSeat() const { return ownSeat_; }
  bool onRichSeat() const { return isRichSeat(rules_, ownSeat_); }

  /// Marks the seat present and takes the player's keys; a seat the room does not have is skipped.
  void fill(int seat, engine::JsonView player);
  /// The user's own info on his seat, or on his own record wherever he sits, with his games under the keys the
  /// room's own info uses.
  void fillOwn(engine::JsonView player, bool onOwnRecord = false);
  /// The rich seats anew, from the list of who sits where; true when the user is among them.
  bool takeRichSeats(engine::JsonView seats, int ownUid);
  /// The user was sent off his rich seat.
  void standUp() { ownSeat_ = rules_.ownSeat; }
  void setMoney(int seat, int64_t money);

 private:
  void fill(int seat, engine::JsonView player, const char* winsKey, const char* gamesKey);

  const RoomRules& rules_;
  AvatarOf avatarOf_;
  std::vector<RQ_PlayerModel> records_;
  int ownSeat_;
};

}  // namespace hundred
