/*
 * Builds the JSON that describes a table to one of its seats, reading the table's state without
 * changing it. tableInfo writes the rules, the ready count, the banker and the multiples, then an
 * entry for each occupied seat, with the sit-down message as its base. seatAction turns the phase
 * into the client's number, and handOf limits how many cards go out, so a seat reads its own hand
 * early and the others' only from the opening on.
 */
#include "practice/games/niuniu/NiuNiuPayouts.h"
#include "practice/games/niuniu/NiuNiuTable.h"
#include "practice/games/niuniu/TableMessages.h"

// What the table shows of itself: a seat's player, and the whole table as one seat sees it.
namespace practice::niuniu {

using namespace messages;

Json::Value Table::sitMessage(int seat) const {
  const Seat& s = seats_[seat];
  Json::Value m = command(kSitDown);
  m["uid"] = s.uid;
  m["seatid"] = seat;
  m["money"] = Json::Int64(money(seat));
  m["name"] = s.who.name;
  m["sex"] = s.who.sex;
  m["vlevel"] = s.who.vipLevel;
  m["avatar"] = s.who.avatar;
  m["total_win"] = s.who.wins;
  m["total_board"] = s.who.games;
  m["zhunbei"] = s.ready ? 1 : 0;
  m["ps"] = s.who.signature;
  return m;
}

Json::Value Table::handOf(int seat, bool whole) const {
  const Seat& s = seats_[seat];
  // In the classic game a seat's fifth card stays back until restSent is set; until then the list
  // ends at index 3, unless whole asks for all five.
  if (whole || rules_.crazy || s.restSent) return cardList(s.hand, 0, 5);
  return cardList(s.hand, 0, 4);
}

int Table::seatAction(int seat) const {
  const Seat& s = seats_[seat];
  // With no hand running the answer is 0 for everybody; during one, a seat that is not in it gets
  // 5.
  if (!s.inGame || !handRunning()) return handRunning() ? 5 : 0;
  switch (phase_) {
    case Phase::Deal:
    case Phase::Grab: return 1;
    case Phase::Bet: return 2;
    case Phase::Arrange: return 3;
    default: return 6;
  }
}

Json::Value Table::tableInfo(int seat) const {
  Json::Value info = command(kTableInfo);
  info["state"] = seatAction(seat);
  info["cd"] = 0;
  info["baseMoney"] = Json::Int64(rules_.base);
  info["cardnums"] = 5;
  info["shownum"] = rules_.crazy ? 5 : 4;
  info["magicexpressioncost"] = Json::Int64(rules_.magicCost);
  info["readynum"] =
      static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.ready; }));
  info["min_money"] = Json::Int64(rules_.minMoney);
  info["dealer"] = handRunning() && banker_ >= 0 ? banker_ : -1;
  info["cardtypepowers"] = Json::Value(Json::arrayValue);
  for (int power : kTypePowers) info["cardtypepowers"].append(power);
  info["betpowers"] = powerList(kBetPowers, "betpower", "state");
  info["qzpowers"] = powerList(kGrabPowers, "qztpower", "flag");
  info["players"] = Json::Value(Json::arrayValue);
  const bool opened = phase_ == Phase::Opening || phase_ == Phase::Settling;
  for (int at = 0; at < kSeats; ++at) {
    const Seat& s = seats_[at];
    if (s.uid == 0 || s.leaving) continue;
    Json::Value entry = sitMessage(at);
    // The entry sits inside the kTableInfo message, so the sit-down command number must not travel
    // with it.
    entry.removeMember("cmd");
    entry["betting"] = s.inGame && handRunning() ? 1 : 0;
    entry["action"] = seatAction(at);
    entry["qiangzhuang"] = s.grab;
    entry["playerpower"] = s.bet;
    entry["peipaistate"] = s.arranged ? 1 : 0;
    if (s.inGame && handRunning() && (at == seat || opened)) {
      entry["face"] = handOf(at, opened);
      // The type is worked out from all five cards, so sending it before the seat has its fifth
      // would give that card away.
      if (at == seat && (s.restSent || rules_.crazy || opened)) entry["cardtype"] = handType(s.hand);
      if (opened) entry["cardtype"] = handType(s.hand);
    }
    info["players"].append(entry);
  }
  return info;
}

}  // namespace practice::niuniu
