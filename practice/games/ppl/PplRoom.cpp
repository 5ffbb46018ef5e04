/*
 * Runs a two-sided card game in which every logged-in connection has a table of its own, the
 * player on side 0 and a listed regular on side 1. Messages enter through received, which needs a
 * login before anything else; advance calls step whenever a table's next time has come. A round
 * alternates nextTurn, which deals a hand, and drop, which puts one card of it on a slot, until
 * both sides are full and endRound scores it and moves the gold. While a round is played, an empty
 * hand means that the next turn is still to be dealt.
 */
#include "practice/games/ppl/PplRoom.h"

#include <algorithm>

#include "practice/base/Json.h"

namespace practice::ppl {
namespace {

enum Command : int {
  kLogin = 8000,
  kTableInfo = 8002,
  kPlayerJoined = 8003,
  kLogout = 8004,
  kReady = 8005,
  kReadyAnswer = 8006,
  kRoundStart = 8007,
  kNextTurn = 8008,
  kPlace = 8009,
  kPlaced = 8010,
  kRoundEnd = 8011,
  kLeave = 8012,
  kLeaveAnswer = 8013,
  kChat = 8014,
  kChatAnswer = 8015,
  kChatShown = 8016,
  kMagicFace = 8017,
  kMagicFaceAnswer = 8018,
  kMagicFaceShown = 8019,
  kFace = 8022,
  kFaceShown = 8023,
  kChangeTable = 8027,
  kCardsToPlace = 8028,
};
enum LogoutType : int { kMovedTable = 1 };
enum Result : int { kDraw = 0, kWin = 1, kLose = 2 };

using std::chrono::milliseconds;
constexpr Time kRegularArrives = milliseconds(1'500);
constexpr Time kFirstRoundAfter = milliseconds(2'500);
constexpr Time kBetweenTurns = milliseconds(600);
constexpr Time kRegularThinks = milliseconds(1'800);
// Added to the player's turn only, so that a card sent at the last moment can still arrive before
// step places one for him.
constexpr Time kTimeOutGrace = milliseconds(500);
constexpr Time kEndSequence = std::chrono::seconds(8);
constexpr Time kAfterReady = std::chrono::seconds(1);
// The extra wait after a round for a player who does not report ready; the kReady branch takes it
// off again.
constexpr Time kUnreadyRestart = std::chrono::seconds(20);
// Told to the client as waittime and also counted into the pause after a round, so the two stay in
// step.
constexpr int kWaitSeconds = 5;
constexpr int kHand = 4;
constexpr int kMagicCost = 1'000;
constexpr int kTurnSeconds = 15;

/// The regulars who sit down opposite the player, one table after another.
struct Regular {
  const char* name;
  const char* avatar;
  int sex;
  int vip;
  int64_t money;
};
// A table keeps only the index into this list, and the regular's uid is derived from that index:
// reordering the entries changes who has which uid.
constexpr Regular kRegulars[] = {
    {"清风", "mm_2.png", 2, 3, 356'000},
    {"老周", "gg_3.png", 1, 5, 980'000},
    {"阿杰", "gg_1.png", 1, 1, 72'500},
    {"小满", "mm_1.png", 2, 7, 128'000},
};
constexpr int kFirstRegularUid = 91'000;

}  // namespace

Json::Value PplRoom::command(int cmd) const {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

// Index 2, for example, gives 91002. Tables with the same index share the uid, so it names a
// regular and not a table.
int PplRoom::regularUid(const Table& table) const { return kFirstRegularUid + table.botIndex; }

// Tables are keyed by connection, so one uid can own several of them; the whole map is searched
// and the result is empty if he has none.
std::vector<ConnectionId> PplRoom::connectionsOf(int uid) const {
  std::vector<ConnectionId> connections;
  for (const auto& [connection, table] : tables_) {
    if (table.uid == uid) connections.push_back(connection);
  }
  return connections;
}

Outbox PplRoom::received(ConnectionId connection, const Json::Value& message, Time now) {
  const int cmd = static_cast<int>(readInt(message, "cmd"));
  // Login comes before the lookup because it is what creates the table; any other command from a
  // connection without one is dropped.
  if (cmd == kLogin) return login(connection, message, now);
  auto found = tables_.find(connection);
  if (found == tables_.end()) return {};
  Table& table = found->second;
  switch (cmd) {
    case kPlace:
      return place(connection, table, static_cast<int>(readInt(message, "index")),
                   static_cast<int>(readInt(message, "value")), now);
    case kReady: {
      if (table.phase != Phase::Ended) return {};
      table.ready = true;
      // Takes off the 20 s kept for unready players and adds 1 s, but never starts sooner than 1 s
      // from now. If the round ended at 0 s, next is 33 s: ready at 5 s gives max(6, 14) = 14 s,
      // ready at 20 s gives max(21, 14) = 21 s.
      table.next = std::max(now + kAfterReady, table.next - kUnreadyRestart + kAfterReady);
      Json::Value answer = command(kReadyAnswer);
      answer["uid"] = table.uid;
      return {{connection, answer}};
    }
    case kChangeTable: return changeTable(connection, table, now);
    case kLeave: {
      Json::Value answer = command(kLeaveAnswer);
      // Erasing ends the life of the Table behind the table reference, so nothing after this line
      // may use it.
      tables_.erase(found);
      return {{connection, answer}};
    }
    case kChat: {
      Json::Value shown = command(kChatShown);
      shown["uid"] = table.uid;
      shown["text"] = readText(message, "chatstr");
      return {{connection, command(kChatAnswer)}, {connection, shown}};
    }
    case kFace: {
      Json::Value shown = command(kFaceShown);
      shown["uid"] = table.uid;
      // The player card names the face "faceid", the room's own request "expressionid".
      shown["faceid"] = static_cast<int>(readInt(message, message.isMember("faceid") ? "faceid" : "expressionid"));
      return {{connection, shown}};
    }
    case kMagicFace: {
      // The price is taken first; if the wallet refuses, the client gets the bare answer and no
      // face is shown. The money sent below is read afterwards and so already has the price taken
      // off.
      if (!wallet_.pay(table.uid, kMagicCost)) return {{connection, command(kMagicFaceAnswer)}};
      const auto account = wallet_.account(table.uid);
      Json::Value shown = command(kMagicFaceShown);
      shown["type"] = static_cast<int>(readInt(message, "type"));
      shown["uid"] = table.uid;
      shown["taruid"] = readInt(message, "target_seatid") == 0 ? table.uid : regularUid(table);
      shown["sex"] = account ? account->sex : 1;
      shown["money"] = Json::Int64(wallet_.gold(table.uid));
      return {{connection, command(kMagicFaceAnswer)}, {connection, shown}};
    }
    default: return {};
  }
}

Outbox PplRoom::login(ConnectionId connection, const Json::Value& message, Time now) {
  const auto uid = static_cast<int>(readInt(message, "uid"));
  const auto owner = sessions_.uidOf(readText(message, "skey"), now);
  // A login that is not his own session is not seated; the connection is closed.
  if (!owner || *owner != uid) return {{connection, Json::Value(), true}};
  Table table;
  table.uid = uid;
  // Picks an index from 0 to 3, the range that every later access to kRegulars relies on.
  table.botIndex = static_cast<int>(random_() % std::size(kRegulars));
  table.phase = Phase::Waiting;
  table.next = now + kRegularArrives;
  // Assigning replaces whatever table the connection had, so a second login on it starts afresh in
  // the Waiting phase.
  tables_[connection] = table;
  return {{connection, tableInfo(tables_[connection])}};
}

Outbox PplRoom::left(ConnectionId connection, Time) {
  // A player who goes forfeits his table; the regular leaves with him.
  tables_.erase(connection);
  return {};
}

// Side 0 is the player, filled from his account, with neutral values if the wallet knows none;
// side 1 is the regular, filled from the fixed list.
Json::Value PplRoom::playerEntry(const Table& table, int side) const {
  Json::Value entry(Json::objectValue);
  const bool own = side == 0;
  const Regular& regular = kRegulars[table.botIndex];
  const auto account = own ? wallet_.account(table.uid) : std::nullopt;
  entry["uid"] = own ? table.uid : regularUid(table);
  entry["seatid"] = side;
  entry["ready"] = 1;
  entry["betting"] = table.phase == Phase::Playing ? 1 : 0;
  entry["see"] = 0;
  entry["role"] = 0;
  entry["status"] = 0;
  entry["bet"] = 0;
  entry["score"] = own ? table.score : table.botScore;
  entry["name"] = own ? (account ? account->name : "") : regular.name;
  entry["sex"] = own ? (account ? account->sex : 1) : regular.sex;
  entry["avatar"] = own ? (account ? account->avatar : "") : regular.avatar;
  entry["avatar_1"] = "";
  entry["birthday"] = "";
  entry["zone"] = "";
  entry["exp"] = 0;
  entry["rmb"] = 0;
  entry["coin"] = 0;
  entry["money"] = Json::Int64(own ? wallet_.gold(table.uid) : regular.money);
  entry["total_board"] = table.rounds;
  entry["total_win"] = 0;
  entry["pcount"] = 0;
  entry["vtime"] = 0;
  entry["vlevel"] = own ? (account ? account->vipLevel : 0) : regular.vip;
  entry["ps"] = "";
  entry["match_stake"] = 0;
  entry["holes"] = Json::Value(Json::arrayValue);
  // Outside a round each slot goes out as 0, the same value that marks an empty slot, so cards
  // left from the last round are not shown.
  for (zjh::Card card : table.slots[side]) entry["holes"].append(table.phase == Phase::Playing ? card : 0);
  return entry;
}

Json::Value PplRoom::tableInfo(const Table& table) const {
  Json::Value info = command(kTableInfo);
  info["baozidouble"] = bonuses_.leopard;
  info["shunjindouble"] = bonuses_.straightFlush;
  info["jinhuadouble"] = bonuses_.flush;
  info["shunzidouble"] = bonuses_.straight;
  info["duizidouble"] = bonuses_.pair;
  info["danlie"] = bonuses_.column;
  info["quansheng"] = bonuses_.fullWin;
  info["basemoney"] = Json::Int64(venue_.baseMoney);
  info["chengfajinbi"] = 0;
  info["magicexpressioncost"] = kMagicCost;
  info["cd"] = kTurnSeconds;
  info["g_holes"] = Json::Value(Json::arrayValue);
  if (table.phase == Phase::Playing) {
    for (zjh::Card card : table.shared) info["g_holes"].append(card);
  }
  info["players"] = Json::Value(Json::arrayValue);
  info["players"].append(playerEntry(table, 0));
  // While the table is Waiting the regular has not arrived; the client hears of him later through
  // the kPlayerJoined message from step.
  if (table.phase != Phase::Waiting) info["players"].append(playerEntry(table, 1));
  return info;
}

void PplRoom::seatRegular(Table& table, Time now) {
  table.phase = Phase::Seated;
  table.next = now + kFirstRoundAfter;
}

// Refused during a round, so a player cannot drop a running game this way. Otherwise the next
// regular in the list takes over, index 3 wrapping to 0, and both scores restart. He is seated at
// once, without the arrival delay, so the table info already includes him.
Outbox PplRoom::changeTable(ConnectionId connection, Table& table, Time now) {
  if (table.phase == Phase::Playing) return {};
  Json::Value moved = command(kLogout);
  moved["uid"] = table.uid;
  moved["type"] = kMovedTable;
  table.botIndex = (table.botIndex + 1) % static_cast<int>(std::size(kRegulars));
  table.score = table.botScore = 0;
  table.slots = {};
  seatRegular(table, now);
  return {{connection, moved}, {connection, tableInfo(table)}};
}

Outbox PplRoom::startRound(ConnectionId connection, Table& table, Time now) {
  table.deck = zjh::fullDeck();
  std::shuffle(table.deck.begin(), table.deck.end(), random_);
  // Shared cards leave the same deck that the hands are dealt from, so no card can turn up in
  // both.
  for (zjh::Card& card : table.shared) {
    card = table.deck.back();
    table.deck.pop_back();
  }
  // Zero marks a free slot for place and step, so the slots must be cleared before the first turn.
  table.slots = {};
  table.placed = 0;
  table.ready = false;
  table.phase = Phase::Playing;
  // Read before the counter goes up: an even count lets the player begin and an odd one the
  // regular, so the first move alternates from round to round.
  table.mover = table.rounds % 2;
  ++table.rounds;
  Json::Value start = command(kRoundStart);
  start["holes"] = Json::Value(Json::arrayValue);
  for (zjh::Card card : table.shared) start["holes"].append(card);
  start["rewardmoney"] = 0;
  Outbox out{{connection, start}};
  for (auto& message : nextTurn(connection, table, now)) out.push_back(std::move(message));
  return out;
}

// Deals the mover up to four fresh cards, fewer if the deck runs out, and sets when step acts on
// them: after the player's time limit plus the grace, or after the regular's 1.8 s of thinking.
Outbox PplRoom::nextTurn(ConnectionId connection, Table& table, Time now) {
  table.hand.clear();
  for (int i = 0; i < kHand && !table.deck.empty(); ++i) {
    table.hand.push_back(table.deck.back());
    table.deck.pop_back();
  }
  const int mover = table.mover == 0 ? table.uid : regularUid(table);
  Json::Value turn = command(kNextTurn);
  turn["uid"] = mover;
  Json::Value cards = command(kCardsToPlace);
  cards["uid"] = mover;
  cards["cards"] = Json::Value(Json::arrayValue);
  for (zjh::Card card : table.hand) cards["cards"].append(card);
  table.next = now + (table.mover == 0 ? kTurn + kTimeOutGrace : kRegularThinks);
  return {{connection, turn}, {connection, cards}};
}

Outbox PplRoom::place(ConnectionId connection, Table& table, int index, int value, Time now) {
  // The hand is empty between turns, so a card sent twice or after the time ran out is ignored
  // here.
  if (table.phase != Phase::Playing || table.mover != 0 || table.hand.empty()) return {};
  if (index < 0 || index >= kSlots || table.slots[0][index] != 0) return {};
  // The value comes from the client and must be one of the cards dealt for this very turn.
  if (std::find(table.hand.begin(), table.hand.end(), value) == table.hand.end()) return {};
  return drop(connection, table, 0, index, value, now);
}

// Shared by the player's own move, the regular's move and a turn that ran out; callers have
// already checked that the slot is free and the card is in the hand.
Outbox PplRoom::drop(ConnectionId connection, Table& table, int side, int index, int value, Time now) {
  table.slots[side][index] = value;
  // One card is kept per turn and the rest of the hand is out of the round. The empty hand also
  // tells step to deal the next turn.
  table.hand.clear();
  ++table.placed;
  Json::Value placed = command(kPlaced);
  placed["uid"] = side == 0 ? table.uid : regularUid(table);
  placed["index"] = index;
  placed["value"] = value;
  Outbox out{{connection, placed}};
  // Both sides are full. The return skips the change of mover and keeps the longer wait that
  // endRound has put in next.
  if (table.placed >= 2 * kSlots) {
    for (auto& message : endRound(connection, table, now)) out.push_back(std::move(message));
    return out;
  }
  table.mover = 1 - table.mover;
  table.next = now + kBetweenTurns;
  return out;
}

Outbox PplRoom::endRound(ConnectionId connection, Table& table, Time now) {
  const std::array<SideScore, 2> sides = scoreRound(table.shared, table.slots[0], table.slots[1], bonuses_);
  int64_t paid = sides[0].endScore * venue_.baseMoney;
  if (paid < 0) {
    // A loss is capped at the gold the player has: an end score of -30 at a base of 100 asks for
    // 3000, but with 1200 in the wallet paid becomes -1200.
    paid = -std::min(-paid, wallet_.gold(table.uid));
    wallet_.pay(table.uid, -paid);
  } else if (paid > 0) {
    wallet_.credit(table.uid, paid);
  }
  // The running scores take the full end score, even when the gold paid was capped.
  table.score += sides[0].endScore;
  table.botScore += sides[1].endScore;
  Json::Value end = command(kRoundEnd);
  end["waittime"] = kWaitSeconds;
  end["players"] = Json::Value(Json::arrayValue);
  for (int side = 0; side < 2; ++side) {
    const SideScore& score = sides[side];
    Json::Value entry(Json::objectValue);
    entry["uid"] = side == 0 ? table.uid : regularUid(table);
    entry["winmoney"] = Json::Int64(side == 0 ? paid : -paid);
    for (int k = 0; k < kColumns; ++k) entry["lie_score_" + std::to_string(k + 1)] = score.won[k];
    entry["quansheng"] = score.fullWin;
    entry["totalscore"] = score.total;
    entry["endscore"] = score.endScore;
    entry["cardtypes"] = Json::Value(Json::arrayValue);
    entry["scores"] = Json::Value(Json::arrayValue);
    for (int k = 0; k < kColumns; ++k) {
      entry["cardtypes"].append(score.types[k]);
      entry["scores"].append(score.scores[k]);
    }
    // The player's gold is read after the wallet has changed. The regular has no wallet, so his
    // figure is his listed money less what the player won: 72500 with paid at -1200 shows 73700.
    entry["money"] = Json::Int64(side == 0 ? wallet_.gold(table.uid) : kRegulars[table.botIndex].money - paid);
    entry["score"] = side == 0 ? table.score : table.botScore;
    // Goes by the score and not the gold, so a player with nothing left to pay is still told that
    // he lost.
    entry["ret"] = score.endScore > 0 ? kWin : score.endScore < 0 ? kLose : kDraw;
    end["players"].append(entry);
  }
  table.phase = Phase::Ended;
  table.hand.clear();
  // 8 s of end sequence, 5 s of waiting and 20 s for the unready make 33 s, after which the next
  // round starts even without a ready message.
  table.next = now + kEndSequence + std::chrono::seconds(kWaitSeconds) + kUnreadyRestart;
  return {{connection, end}};
}

// Does the one thing that is due at a table and sets its next time. In a round it alternates: an
// empty hand is dealt, a waiting hand is played.
Outbox PplRoom::step(ConnectionId connection, Table& table, Time now) {
  switch (table.phase) {
    case Phase::Waiting: {
      seatRegular(table, now);
      Json::Value joined = playerEntry(table, 1);
      joined["cmd"] = kPlayerJoined;
      return {{connection, joined}};
    }
    case Phase::Seated:
    case Phase::Ended: return startRound(connection, table, now);
    case Phase::Playing: {
      if (table.hand.empty()) return nextTurn(connection, table, now);
      // The regular's move, or the player's turn ran out: the first card goes on the first free slot.
      const int side = table.mover;
      const auto free = std::find(table.slots[side].begin(), table.slots[side].end(), 0);
      if (free == table.slots[side].end()) return {};
      int card = table.hand.front();
      // The regular plays a random card of his hand; the first card is used only when the player's
      // time ran out.
      if (side == 1) card = table.hand[static_cast<std::size_t>(random_() % table.hand.size())];
      return drop(connection, table, side, static_cast<int>(free - table.slots[side].begin()), card, now);
    }
  }
  return {};
}

Outbox PplRoom::advance(Time now) {
  Outbox out;
  for (auto& [connection, table] : tables_) {
    // Steps set next from now and not from the old due time, so a late call delays what follows
    // instead of rushing through it. The loop relies on step neither adding nor erasing tables.
    while (now >= table.next) {
      const Time before = table.next;
      for (auto& message : step(connection, table, now)) out.push_back(std::move(message));
      // A step that had nothing to do leaves next unchanged; without this check the loop would
      // never end.
      if (table.next <= before) break;
    }
  }
  return out;
}

}  // namespace practice::ppl
