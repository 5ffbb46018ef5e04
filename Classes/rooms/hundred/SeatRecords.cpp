/*
 * Keeps one record per seat in a list indexed by seat id, along with the seat the user is on.
 * Player objects from the table messages all pass through one private fill, which its callers give
 * the key names to read. takeRichSeats moves the user between his own record and a rich seat, so
 * it has to run before a fillOwn meant for his present seat.
 */
#include "rooms/hundred/SeatRecords.h"

namespace hundred {

SeatRecords::SeatRecords(const RoomRules& rules, AvatarOf avatarOf)
    : rules_(rules), avatarOf_(std::move(avatarOf)), ownSeat_(rules.ownSeat) {
  clear();
}

void SeatRecords::clear() {
  // Pointers handed out by record() must not be kept past this call, which replaces the whole
  // list.
  records_.assign(static_cast<std::size_t>(seatRecords(rules_)), RQ_PlayerModel());
  for (int seat = 0; seat < seatRecords(rules_); ++seat) records_[static_cast<std::size_t>(seat)].seatid = seat;
  ownSeat_ = rules_.ownSeat;
}

RQ_PlayerModel* SeatRecords::record(int seat) {
  return isSeatRecord(rules_, seat) ? &records_[static_cast<std::size_t>(seat)] : nullptr;
}

void SeatRecords::fill(int seat, engine::JsonView player) { fill(seat, player, "wintimes", "totaltimes"); }

void SeatRecords::fillOwn(engine::JsonView player, bool onOwnRecord) {
  fill(onOwnRecord ? rules_.ownSeat : ownSeat_, player, rules_.ownWinsKey, rules_.ownGamesKey);
}

void SeatRecords::fill(int seat, engine::JsonView player, const char* winsKey, const char* gamesKey) {
  RQ_PlayerModel* record = this->record(seat);
  if (!record) return;
  record->seated = true;
  record->uid = player["uid"].asInt();
  record->money = player["money"].asInt64();
  record->name = player["name"].asString();
  record->sex = player["sex"].asInt();
  record->vlevel = player["viplevel"].asInt();
  record->avatar = avatarOf_ ? avatarOf_(player.value()) : "";
  record->ps = player["ps"].asString();
  // The player card reads the games won and played where the other rooms keep them.
  record->wintimes = record->totalWin = player[winsKey].asInt();
  record->totaltimes = record->totalBoard = player[gamesKey].asInt();
}

bool SeatRecords::takeRichSeats(engine::JsonView seats, int ownUid) {
  ownSeat_ = rules_.ownSeat;
  // Only the flag drops; the other fields keep the last player's values until fill overwrites
  // them.
  for (int seat = 0; seat < rules_.richSeats; ++seat) records_[static_cast<std::size_t>(seat)].seated = false;
  bool sat = false;
  for (unsigned i = 0; i < seats.size(); ++i) {
    const engine::JsonView entry = seats[static_cast<int>(i)];
    const int seat = entry["seatid"].asInt();
    // Tested before the uid, so an entry outside the rich seats neither moves the user nor is
    // stored.
    if (!isRichSeat(rules_, seat)) continue;
    if (entry["uid"].asInt() == ownUid) {
      ownSeat_ = seat;
      sat = true;
    }
    fill(seat, entry);
  }
  return sat;
}

void SeatRecords::setMoney(int seat, int64_t money) {
  if (RQ_PlayerModel* record = this->record(seat)) record->money = money;
}

}  // namespace hundred
