#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// Which of the six play buttons the ZJH player may press, decided from the turn alone. A button left empty keeps
/// the state it has: with follow to the end on, the turn enables nothing by itself.
namespace zjh {

struct PlayButtons {
  std::optional<bool> fold, look, compare, allIn, call, raise;
  std::optional<bool> freeRaise;  // the friend room's free-raise button shown
};

/// What a turn announcement (4010) means for the player.
struct TurnFacts {
  bool ownTurn = false;
  bool betting = false;   // the player is still in the hand
  bool autoCall = false;  // follow to the end is on, the round below the last and nobody all-in
  bool allInMode = false;
  bool seen = false;
  bool friendRoom = false;
  bool freeRaiseOpen = false;  // the friend room allows the free raise
  int allInFlag = 0, lookFlag = 0, compareFlag = 0;
  int round = 0, maxRound = 19;
  int64_t currentBet = 0;
  int64_t topChip = 0;  // the room's fifth chip value
  int64_t money = 0;
};

PlayButtons turnButtons(const TurnFacts& facts);

/// A call or a raise costs the single bet, twice over for one who has seen his cards.
inline int stakeThrows(bool seen) { return seen ? 2 : 1; }
inline int64_t stakeFor(int64_t single, bool seen) { return single * stakeThrows(seen); }

/// Look stays usable after the player's own stake only while he has not seen and looking is allowed.
inline bool lookAfterStake(bool seen, int lookFlag) { return !seen && lookFlag == 1; }

/// One seat as the compare and all-in choices see it.
struct SeatInPlay {
  int position = 0;
  bool betting = false;
  int comparableFrom = 0;  // "is_forbidden"
  int64_t money = 0;
};

/// The positions that the player may compare with: the others still betting whose protection has run out.
std::vector<int> compareCandidates(const std::vector<SeatInPlay>& seats, int round);
/// The first other seat still betting, in position order from 1.
std::optional<SeatInPlay> firstOpponent(const std::vector<SeatInPlay>& seats);

}  // namespace zjh
