#pragma once

#include <optional>

namespace practice {

/// What the loudspeaker asks of the rooms: the number of the friend room a player sits in, for invitations.
class RoomDirectory {
 public:
  virtual ~RoomDirectory() = default;
  virtual std::optional<int> friendRoomOf(int uid) const = 0;
};

/// Until the friend rooms are played, nobody sits in one.
class NoFriendRooms : public RoomDirectory {
 public:
  std::optional<int> friendRoomOf(int) const override { return std::nullopt; }
};

}  // namespace practice
