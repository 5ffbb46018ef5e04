/*
 * Turns the server's table information into a RestorePlan: table values plus an ordered list of
 * view steps, without touching a view. readTable comes first because it finds the own seat, from
 * which positions are counted. readEntry then takes the seats in message order, appends their
 * steps and may overwrite table values. planRestore derives the game state and the waiting flag
 * last, since both depend on what the entries changed.
 */
#include "rooms/niuniu/NiuNiuRestore.h"

#include "engine/base/Json.h"
#include "rooms/common/SeatMap.h"

namespace niuniu {
namespace {

// A server's entries may be of any type, and numbers of any size: they are read through the view, which never throws.
int number(const Json::Value& object, const char* key, int fallback = 0) {
  // A missing key or a value that is no number gives the fallback; callers pass -1 where 0 is a
  // real value, such as seat 0.
  const engine::JsonView v = engine::JsonView(object)[key];
  return v.isNumber() ? v.asInt() : fallback;
}

const Json::Value& list(const Json::Value& object, const char* key) {
  static const Json::Value kEmpty(Json::arrayValue);
  const Json::Value& v = engine::JsonView(object)[key].value();
  return v.isArray() ? v : kEmpty;
}

/// The multiples lists that an object (the table or the own entry) brings replace the plan's.
void readPowerLists(const Json::Value& object, RestorePlan& plan) {
  // The key's presence decides, not its contents: an empty list clears the plan's lists and still
  // counts as a replacement.
  if (object.isMember("betpowers")) {
    readPowers(list(object, "betpowers"), "betpower", "state", plan.betPowers, plan.betStates);
    plan.replacesBetPowers = true;
  }
  if (object.isMember("qzpowers")) {
    readPowers(list(object, "qzpowers"), "qztpower", "flag", plan.grabPowers, plan.grabFlags);
    plan.replacesGrabPowers = true;
  }
}

/// The table-wide values: the face-up count, the occupied seats with the own one, the banker and the multiples.
void readTable(const RoomVariant& variant, const Json::Value& info, int ownUid, RestorePlan& plan) {
  plan.tableState = number(info, "state");
  const bool hasShownum = info.isMember("shownum");
  const int shownum = number(info, "shownum");
  // A shownum of 0 becomes 3 here but stays 0 in the betting count below; a missing one gives 3 in
  // both, and a fixed count overrides either.
  plan.faceUp = variant.fixedFaceUp != 0 ? variant.fixedFaceUp : (hasShownum && shownum != 0 ? shownum : 3);
  plan.betFaceUp = variant.fixedFaceUp != 0 ? variant.fixedFaceUp : (hasShownum ? shownum : 3);
  for (const Json::Value& p : list(info, "players")) {
    const int seat = number(p, "seatid", -1);
    if (!rooms::isTableSeat(seat)) continue;
    plan.seats.push_back({seat, p, std::nullopt});
    if (number(p, "uid") == ownUid) plan.ownSeat = seat;
  }
  const int dealer = number(info, "dealer", -1);
  if (rooms::isTableSeat(dealer)) plan.banker = dealer;
  readPowerLists(info, plan);
}

/// One entry of `players`: its part in the table's values, then, for a seat in the game, the view steps of its
/// phase.
void readEntry(RestorePlan& plan, RestoredSeat& entry) {
  const Json::Value& p = entry.player;
  const int seat = entry.seat;
  const int pos = rooms::positionOf(seat, plan.positionsFrom);
  const bool mine = plan.ownSeat == seat;
  const int action = number(p, "action");
  const bool betting = number(p, "betting") == 1;
  const auto step = [&](RestoreOp op, int value = 0) { plan.steps.push_back({op, pos, value}); };
  // The last entry with a non-zero action wins: table state 1 with actions 2, 0, 3 ends as 3.
  if (action != 0) plan.tableState = action;
  // Runs after the table's own lists were read, so the player's lists take precedence.
  if (mine) readPowerLists(p, plan);
  if (p.isMember("face")) {
    std::vector<int> cards;
    for (const Json::Value& card : list(p, "face")) cards.push_back(engine::JsonView(card).asInt());
    entry.cards = std::move(cards);
  }
  if (action == 0 && number(p, "zhunbei") == 1) step(RestoreOp::ReadyOn);
  if (betting) step(RestoreOp::ReadyOff);
  if (mine) {
    plan.ownPhase = action;
    if (betting) plan.takingPart = true;
  }
  if (action != 0 && action != 5) plan.takingPartSeats.push_back(seat);
  // A seat that is not betting still counts in the values above but gets no steps for its phase.
  if (!betting) return;

  const int grab = number(p, "qiangzhuang", -1);
  const int power = number(p, "playerpower", -1);
  const int type = number(p, "cardtype");
  const bool isBanker = plan.banker == seat;
  const bool ownEmpty = mine && (!entry.cards || entry.cards->empty());
  switch (action) {
    case 0: step(RestoreOp::Deal, plan.faceUp); break;
    case 1:
      step(RestoreOp::Deal, plan.faceUp);
      if (grab == -1 && mine) step(RestoreOp::GrabButtons);
      if (grab != -1) step(RestoreOp::GrabTip, grab);
      break;
    case 2:
      step(RestoreOp::Deal, plan.betFaceUp);
      // Until a multiple is reported, the seat keeps its grab tip and the own seat, unless it is
      // the banker, gets the bet buttons; afterwards the bet tip replaces the grab tip.
      if (power == -1) {
        if (grab != -1) step(RestoreOp::GrabTip, grab);
        if (mine && !isBanker) step(RestoreOp::BetButtons);
      } else {
        plan.betDone = plan.betDone || mine;
        step(RestoreOp::HideGrabTip);
        if (!isBanker) step(RestoreOp::BetTip, power);
      }
      break;
    case 3:
      step(RestoreOp::Deal, plan.faceUp);
      step(RestoreOp::LastCard, plan.faceUp);
      if (mine) plan.ownCardType = type;
      step(RestoreOp::HideGrabTip);
      if (isBanker) {
        step(RestoreOp::GrabTip, grab);
      } else {
        step(RestoreOp::BetTip, power);
      }
      if (number(p, "peipaistate") == 1) {
        step(RestoreOp::Finish);
        if (mine) step(RestoreOp::OwnArranged);
      } else if (mine && plan.takingPart) {
        // Only the player's own unfinished hand reopens the arrangement.
        step(RestoreOp::Arrange);
      }
      break;
    case 4:
    case 6:
      step(RestoreOp::Deal, plan.faceUp);
      step(RestoreOp::LastCard, plan.faceUp);
      if (action == 6) step(RestoreOp::Finish);
      step(RestoreOp::Open);
      step(RestoreOp::TypeAnim, type);
      break;
    case 7:
      // Only the own hand is skipped when it has no cards; another seat's is dealt regardless.
      if (!ownEmpty) step(RestoreOp::Deal, plan.faceUp);
      break;
    default: break;
  }
}

}  // namespace

void readPowers(const Json::Value& entries, const char* power, const char* flag, std::vector<int>& powers,
                std::vector<int>& flags) {
  // Both lists grow together, so index i in one belongs to index i in the other; a missing field
  // is stored as 0.
  powers.clear();
  flags.clear();
  for (const Json::Value& e : entries) {
    powers.push_back(number(e, power));
    flags.push_back(number(e, flag));
  }
}

RestorePlan planRestore(const RoomVariant& variant, const Json::Value& info, int ownUid, const HeldTable& held) {
  RestorePlan plan;
  readTable(variant, info, ownUid, plan);
  // Must be set before the loop, as readEntry places seats by it. A user absent from the players
  // keeps the seat held before.
  plan.positionsFrom = plan.ownSeat.value_or(held.ownSeat);
  for (RestoredSeat& entry : plan.seats) readEntry(plan, entry);

  // States outside 1 to 3 become 0, so a table in phase 4 restores as 0.
  plan.gameState = plan.tableState >= 1 && plan.tableState <= 3 ? plan.tableState : 0;
  if (plan.ownPhase == 2 && held.ownBetMultiple != -1) plan.gameState = 5;
  if (plan.ownPhase == 0 || plan.ownPhase == 5) {
    plan.waiting = true;
    const int t = plan.tableState;
    // With own phase 0 and table state 2, a resync sets this; states 0, 5 and 7 do not.
    plan.askOtherTable = held.resync && t != 0 && t != 5 && t != 7;
  } else {
    plan.takingPart = true;
  }
  return plan;
}

}  // namespace niuniu
