// What a ZJH table shows and passes on: the table information, the player records, and the chat, faces and magic
// expressions between the seats.
#include "practice/base/Json.h"
#include "practice/games/zjh/ZjhTable.h"
#include "practice/games/zjh/ZjhTableCommands.h"

namespace practice::zjh {

using namespace table;

// Builds the record that both `sitMessage` and `tableInfo` send. `own` must be true only for the
// seat that will receive it, because it is what lets the hand into the record.
Json::Value Table::playerInfo(int seat, bool own) const {
  const Seat& s = seats_[seat];
  Json::Value p(Json::objectValue);
  p["seatid"] = seat;
  p["uid"] = s.uid;
  p["name"] = s.who.name;
  p["sex"] = s.who.sex;
  p["avatar"] = s.who.avatar;
  p["ps"] = s.who.signature;
  p["money"] = Json::Int64(money(seat));
  p["vlevel"] = s.who.vipLevel;
  // "ready" carries `dealt`, that the seat took part in this hand, while the seat's readiness for
  // a hand goes out as "zhunbei". Both can differ at once, so neither may stand in for the other.
  p["ready"] = s.dealt ? 1 : 0;
  p["zhunbei"] = s.ready ? 1 : 0;
  p["betting"] = s.betting ? 1 : 0;
  p["see"] = s.seen ? 1 : 0;
  p["role"] = 0;
  p["status"] = s.status;
  p["bet"] = Json::Int64(s.bet);
  p["bet_ratio"] = s.betRatio;
  p["is_forbidden"] = s.comparableFrom;
  p["total_board"] = s.who.games;
  p["total_win"] = s.who.wins;
  p["exp"] = 0;
  p["rmb"] = 0;
  p["coin"] = 0;
  p["pcount"] = 0;
  p["vtime"] = 0;
  p["match_stake"] = 0;
  p["birthday"] = "";
  p["zone"] = "";
  // Even the player himself gets his cards only after looking: until then "card_type" and "holes"
  // are absent, so a client cannot show what its player has not paid attention to turning over.
  if (own && s.seen) {
    p["card_type"] = static_cast<int>(handType(s.cards));
    for (Card card : s.cards) p["holes"].append(card);
  }
  return p;
}

// The record lies flat in the message, with "cmd" added beside its fields. Passing false for `own`
// keeps the hand out, as this goes to other seats.
Json::Value Table::sitMessage(int seat) const {
  Json::Value message = playerInfo(seat, false);
  message["cmd"] = kSatDown;
  return message;
}

void Table::chat(int seat, const Json::Value& message) {
  Json::Value line = command(kChat);
  line["seatid"] = seat;
  line["chatid"] = static_cast<int>(readInt(message, "chatid"));
  line["text"] = readText(message, "text");
  toAll(line);
}

void Table::face(int seat, const Json::Value& message) {
  Json::Value shown = command(kFace);
  shown["seatid"] = seat;
  shown["faceid"] = static_cast<int>(readInt(message, "faceid"));
  toAll(shown);
}

void Table::magic(int seat, const Json::Value& message) {
  const auto target = static_cast<int>(readInt(message, "target_seatid"));
  // The range is tested first because `target` then indexes `seats_`. With five seats, seat 2
  // aiming at 5, at itself or at an empty seat is dropped without a reply, and before `pay`, so it
  // costs nothing.
  if (target < 0 || target >= kSeats || seats_[target].uid == 0 || target == seat) return;
  if (!pay(seat, rules_.magicCost)) {
    Json::Value toast = command(kToast);
    toast["alertStr"] = "您的金币不足~";
    toSeat(seat, toast);
    return;
  }
  Json::Value thrown = command(kMagic);
  thrown["seatid"] = seat;
  thrown["target_seatid"] = target;
  thrown["type"] = static_cast<int>(readInt(message, "type"));
  // Read after `pay`, so that the figure sent to the table already reflects the cost.
  thrown["money"] = Json::Int64(money(seat));
  toAll(thrown);
}

Json::Value Table::tableInfo(int seat) const {
  Json::Value info = command(kTableInfo);
  info["seatid"] = seat;
  // Dealing, Turn and Pause all count as playing; only Ending shows the cards.
  info["state"] = phase_ == Phase::Idle ? kWaiting : phase_ == Phase::Ending ? kShowing : kPlaying;
  info["cur_round"] = round_;
  info["max_round"] = rules_.maxRound;
  info["cmp_round"] = rules_.compareRound;
  info["see_round"] = rules_.seeRound;
  // Between the turns, in the deal or the pause after a move, nobody's clock runs.
  info["cur_seat"] = phase_ == Phase::Turn ? current_ : -1;
  // `currentBet_` belongs to a hand, so an idle table gives its ante instead.
  info["basebet"] = Json::Int64(phase_ == Phase::Idle ? rules_.ante : currentBet_);
  info["total_bet"] = Json::Int64(pot_);
  info["match_base_bet"] = 0;
  info["match_cur_round"] = 0;
  info["match_board"] = 0;
  info["champion_money"] = 0;
  info["champion_coin"] = 0;
  info["champion_rmb"] = 0;
  info["match_state"] = 0;
  info["chatflag"] = 1;
  info["magicexpressioncost"] = Json::Int64(rules_.magicCost);
  info["jackpotmoney"] = -1;
  info["cr_flag"] = 0;
  info["men_round"] = 0;
  // Outside a friend room these keys are left out altogether. "add_bets" comes into being with the
  // first `append`, so it is missing too when there are no quick amounts.
  if (rules_.roomId != 0) {
    info["roomid"] = rules_.roomId;
    info["roomuid"] = rules_.roomId;
    info["open_auto_add"] = rules_.quickAmounts.empty() ? 0 : 1;
    for (int64_t amount : rules_.quickAmounts) info["add_bets"].append(Json::Int64(amount));
  }
  info["players"] = Json::Value(Json::arrayValue);
  for (int other = 0; other < kSeats; ++other) {
    // Empty seats are skipped, so a place in the array is not a seat number: with seats 0 and 3
    // taken, seat 3 is the second entry. Its "seatid" tells which seat it is.
    if (seats_[other].uid != 0) info["players"].append(playerInfo(other, other == seat));
  }
  return info;
}

}  // namespace practice::zjh
