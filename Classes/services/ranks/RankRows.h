#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace engine {
class Widget;
}

/// What the rank screens and the player card share: the boards of the rank reply, the entry a row of a rank
/// shows, and the filling of the player part of a row (avatar, VIP badge, name, gold).
namespace ranks {

/// Gold as the model writes it, with the unit words of its texts.
std::string moneyText(int64_t amount);

/// The rank reply's result slot, which login, the hall's strip and every rank screen read.
inline constexpr int kRankReply = 1020;
/// The boards of the rank window and the player card: list kind = board + 1.
enum Board : int { kGoldBoard = 0, kRechargeBoard = 1, kProfitBoard = 2 };

/// The entries of a board of the rank reply in its slot: "caifu_list", "r2_list" or "yingli_list" by list kind
/// 1, 2 or 3; an empty view for any other kind.
engine::JsonView boardOfListKind(int listKind);
/// The array `member` of the rank reply's "data".
engine::JsonView board(std::string_view member);
/// Whether the slot holds a reply parsed just now (status 3).
bool rankReplyParsed();

/// What a rank screen's poller finds in the slot. A transport failure or a reply that is not JSON is asked for
/// again at once, without limit; a parsed or cached reply ends the poll.
enum class RankSlot { Waiting, AskedAgain, Final };
RankSlot checkRankSlot();
/// Asks for the boards of rank type 1, into the slot above.
void askForRanks();

/// The entry that the row of rank r shows: the first whose `no` is r, else entry 0.
int entryIndexForRank(engine::JsonView entries, int rank);

/// The player-card source for a tapped row: its entry index, or -1 when the entry is the player's own.
int playerCardIndex(engine::JsonView entries, int entryIndex, int ownUid);

/// Where a row keeps its player part, and at what size its avatar shows.
struct PlayerRow {
  std::string_view avatarHolder;
  std::string_view vip;
  std::string_view name;
  std::string_view gold;
  float avatarSize;
  std::string_view goldMember;  // the entry's member that the gold label shows
};

/// The avatar (in the holder, which turns transparent), the VIP badge "0%d.png" or none below level 1, the name
/// and the gold as money text.
void fillPlayerRow(engine::Widget* row, engine::JsonView entry, const PlayerRow& names);
/// The rank badge "rank_bg": the medal of ranks 1 to 3, else the plain badge with the number in its "label",
/// smaller from rank 10.
void markRank(engine::Widget* row, int rank);
/// The badge alone.
void showVipBadge(engine::Widget* badge, int vipLevel);

}  // namespace ranks
