#pragma once

#include <cstddef>

/// What sets one hundred-player room apart from the others as plain numbers: the room's seats and areas and how long
/// its lists grow. The shared table, bet memory and views read these and never ask which game they serve.
namespace hundred {

struct RoomRules {
  int gameType = 0;            // `gtype` of the room's requests
  int areas = 0;               // bet areas, numbered from 0
  int richSeats = 0;           // rich seats, numbered from 0
  int crowdSeat = 0;           // the players without a seat, as one seat
  int bankerSeat = -1;         // the banker's seat record; -1 in a room without a banker
  int ownSeat = 0;             // the user's record while he sits on no rich seat
  int chips = 0;               // chip buttons
  int firstChipCode = 0;       // the code the first chip button reports
  std::size_t trendLimit = 0;  // rounds the trend keeps
  const char* handKey = "";    // the key of a hand's area in the show-cards message
  // The user's own info names his games won and played apart from the other player objects in some rooms.
  const char* ownWinsKey = "wintimes";
  const char* ownGamesKey = "totaltimes";
  bool restOnZeroCountdown = false;  // a state broadcast with no time left is the rest, whatever its state
};

/// The seat records of a room run from 0 to the own seat.
constexpr int seatRecords(const RoomRules& rules) { return rules.ownSeat + 1; }
constexpr bool isArea(const RoomRules& rules, int area) { return area >= 0 && area < rules.areas; }
constexpr bool isRichSeat(const RoomRules& rules, int seat) { return seat >= 0 && seat < rules.richSeats; }
constexpr bool isSeatRecord(const RoomRules& rules, int seat) { return seat >= 0 && seat < seatRecords(rules); }

/// One banker against four areas; eight rich seats, then the crowd, the banker and the user.
inline constexpr RoomRules kBull{.gameType = 2,
                                 .areas = 4,
                                 .richSeats = 8,
                                 .crowdSeat = 8,
                                 .bankerSeat = 9,
                                 .ownSeat = 10,
                                 .chips = 5,
                                 .firstChipCode = 21,
                                 .trendLimit = 72,
                                 .handKey = "seatid"};

/// One banker against dragon, tiger and tie; the seats as in the bull room.
inline constexpr RoomRules kDragonTiger{.gameType = 3,
                                        .areas = 3,
                                        .richSeats = 8,
                                        .crowdSeat = 8,
                                        .bankerSeat = 9,
                                        .ownSeat = 10,
                                        .chips = 5,
                                        .firstChipCode = 20,
                                        .trendLimit = 53,
                                        .handKey = "betid",
                                        .ownWinsKey = "total_win",
                                        .ownGamesKey = "total_board",
                                        .restOnZeroCountdown = true};

/// Red, black and the lucky strike, with no banker; six rich seats, then the crowd and the user. Its requests carry
/// no `gtype`.
inline constexpr RoomRules kRedBlack{.gameType = -1,
                                     .areas = 3,
                                     .richSeats = 6,
                                     .crowdSeat = 6,
                                     .bankerSeat = -1,
                                     .ownSeat = 7,
                                     .chips = 5,
                                     .firstChipCode = 17,
                                     .trendLimit = 72,
                                     .handKey = "betid"};

}  // namespace hundred
