#pragma once

/// The numbers that name a room wherever one is entered: the game kinds, the table loader's room types, the
/// operator's "vid" and the friend rooms' venue.

/// The game kind of an entry, as the model keeps it for the next quick start (`lastGameKind`).
namespace GameKind {
enum : int { Zjh = 2, PinPinLe = 3, PaoDeKuai = 4, NiuNiu = 5, CrazyNiuNiu = 6 };
}

/// What the table loader opens: the first argument of `openTableLoader`.
namespace RoomType {
enum : int {
  Zjh = 0,
  HundredBull = 1,
  ZjhBeauty = 2,
  FriendCreate = 3,
  FriendJoin = 4,
  RedBlack = 5,  // the red-black buttons' entry, which opens the dragon-tiger room
  PinPinLe = 6,
  BigWheel = 7,
  FruitMachine = 8,
  PaoDeKuai = 9,
  NiuNiu = 10,
  // These three and the table change show no close button, and a failed connection goes back to the hall.
  HundredBullToHall = 11,
  DragonTigerToHall = 12,
  ZjhToHall = 13,
  KaiChuan = 14,
  TableChange = 16,
  CrazyNiuNiu = 17,
};
}

/// "vid" of every room login and room message: the operator's id, the same for every room.
inline constexpr int kOperatorVid = 101;
/// The venue of the friend rooms; their login also sends it as "mid".
inline constexpr int kFriendRoomVenue = 10;

/// The ZJH venues of the hall's tiles, named after their pictures ("zjh_room_pinming.png" ...).
namespace ZjhVenue {
enum : int { Pinming = 5, Xiaozi = 6, Laoban = 7, Tuhao = 8 };
}
