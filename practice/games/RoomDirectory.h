#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

/// One open friend room as the room list shows it.
struct FriendRoomRow {
  int roomId = 0;  // its owner's user id
  int64_t baseMoney = 0;
  int allInRound = 0;  // 0 no limit
  int seeRound = 0;
  int players = 0;
};

/// What the loudspeaker and the API ask of the rooms: the number of the friend room a player sits in, for
/// invitations, and the open friend rooms, for the room list.
class RoomDirectory {
 public:
  virtual ~RoomDirectory() = default;
  virtual std::optional<int> friendRoomOf(int uid) const = 0;
  virtual std::vector<FriendRoomRow> friendRooms() const = 0;
};

/// Until the friend rooms are played, nobody sits in one.
class NoFriendRooms : public RoomDirectory {
 public:
  std::optional<int> friendRoomOf(int) const override { return std::nullopt; }
  std::vector<FriendRoomRow> friendRooms() const override { return {}; }
};

}  // namespace practice
