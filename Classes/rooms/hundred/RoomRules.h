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

  // What the views report and show. The seats view's codes: the rich seats count up from the first, the chips
  // from `firstChipCode`. Its chip row: whether a chip needs its value times the table's multiple, and whether a
  // chosen chip the gold no longer covers gives way to the next lower one or stays selected.
  int firstSeatCode = 0;
  int crowdCode = 0;
  int ownHeadCode = 0;
  int repeatCode = 0;
  int bankerHeadCode = -1;  // -1 in a room without a banker
  bool chipsTimesMultiple = true;
  bool chipStepsDown = true;
  // The winners board's list in the rank reply, and the bet reward's requests.
  int boardType = 0;
  const char* boardToday = "";
  const char* boardYesterday = "";
  int rewardInfoCode = 0;
  int rewardClaimCode = 0;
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
                                 .handKey = "seatid",
                                 .firstSeatCode = 11,
                                 .crowdCode = 19,
                                 .ownHeadCode = 20,
                                 .repeatCode = 26,
                                 .bankerHeadCode = 28,
                                 .boardType = 2,
                                 .boardToday = "brnn_jinri_list",
                                 .boardYesterday = "brnn_zuori_list",
                                 .rewardInfoCode = 1110,
                                 .rewardClaimCode = 1111};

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
                                        .restOnZeroCountdown = true,
                                        .firstSeatCode = 10,
                                        .crowdCode = 18,
                                        .ownHeadCode = 19,
                                        .repeatCode = 25,
                                        .bankerHeadCode = 27,
                                        .boardType = 3,
                                        .boardToday = "lhd_jinri_list",
                                        .boardYesterday = "lhd_zuori_list",
                                        .rewardInfoCode = 1135,
                                        .rewardClaimCode = 1136};

}  // namespace hundred
