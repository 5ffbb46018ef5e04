#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Json.h"

/// Where the ZJH room keeps a seat's per-round values in `RQ_PlayerModel::roundValues`, named after their keys.
enum RoundValue : int {
  kComparableFrom = 0,  // "is_forbidden": the round from which the seat may be compared
  kDouble = 1,          // "is_double"
  kDoubleKept = 2,      // "is_double" again; it outlives `reset`
  kChange = 3,          // "is_change"
};

/// One seated player as a room holds him. Fields named after a key are filled from the rooms' table messages.
/// What `reset` leaves starts at zero.
class RQ_PlayerModel {
 public:
  RQ_PlayerModel();

  /// Clears the seat for a new player. The signature, score, match stake, card type and the last two round
  /// values stay.
  void reset();
  /// Out of the hand: a ZJH game starts.
  void prepra();
  /// The keys that every game's seat entry shares: who he is, his seat and ready states, gold and record. The
  /// avatar is chosen by the model's rule.
  void fillFrom(engine::JsonView entry);

  int seatid = 0;                    // "seatid"
  bool seated = false;               // the seat holds a player (hundred-player and NiuNiu rooms)
  int ready = 0;                     // "ready"
  int zhunbei = 0;                   // "zhunbei": the ready mark of the NiuNiu and hundred-player tables
  int betting = 0;                   // "betting": 1 still in the hand
  int see = 0;                       // "see": 1 has looked at his cards
  int role = 0;                      // "role"
  int status = 0;                    // "status": 0 playing, 1 folded, 2 lost a compare
  int64_t bet = 0;                   // "bet"
  int score = 0;                     // "score"
  int uid = 0;                       // "uid"; 0 an empty seat
  std::string name;                  // "name"
  int sex = 0;                       // "sex": 1 male
  std::string avatar;                // "avatar" or "avatar_1", as the model chooses
  std::string birthday;              // "birthday"
  std::string zone;                  // "zone"
  std::string ps;                    // "ps": the signature
  int exp = 0;                       // "exp"
  int rmb = 0;                       // "rmb": diamonds
  int64_t money = 0;                 // "money"
  int64_t matchStake = 0;            // "match_stake"
  int coin = 0;                      // "coin"
  int totalBoard = 0;                // "total_board": games played
  int totalWin = 0;                  // "total_win": games won
  int totaltimes = 0;                // "totaltimes": games played, in the hundred-player rooms
  int wintimes = 0;                  // "wintimes": games won, in the hundred-player rooms
  int pcount = 0;                    // "pcount"
  int vtime = 0;                     // "vtime"
  int vlevel = 0;                    // "vlevel"
  int active = 0;                    // 1 after `reset`
  int betRatio = 0;                  // "bet_ratio": the multiplier of the last stake, 2 for one who has seen
  std::array<int, 4> roundValues{};  // by `RoundValue`
  std::array<int, 8> cards{};        // "holes": card integers, rank in the low four bits, suit in the high
  int cardType = 0;                  // "card_type"
  int extra = 0;                     // a NiuNiu room value
};
