/*
 * Keeps the table's data between messages: the totals each seat has bet, the banker and his queue,
 * the unseated players, chat and round results. BetMemory tells a new total from a repeated one,
 * so a broadcast can be replayed without a second coin, and it must be cleared when a round's bets
 * open. HundredTable holds plain lists, with chat kept to a fixed length.
 */
#include "rooms/hundred/HundredTable.h"

namespace hundred {

// One flat array holds a total for every pair of seat and area, all zero at the start.
BetMemory::BetMemory(const RoomRules& rules)
    : rules_(rules), totals_(static_cast<std::size_t>(seatRecords(rules) * rules.areas), 0) {}

bool BetMemory::record(int seat, int area, int64_t total) {
  if (!isSeatRecord(rules_, seat) || !isArea(rules_, area)) return false;
  int64_t& kept = totals_[slot(seat, area)];
  // Zero and negative totals are never stored, so only clear() brings a pair back to zero. A lower
  // positive total still counts as a change.
  if (total <= 0 || total == kept) return false;
  kept = total;
  return true;
}

int64_t BetMemory::total(int seat, int area) const {
  if (!isSeatRecord(rules_, seat) || !isArea(rules_, area)) return 0;
  return totals_[slot(seat, area)];
}

void BetMemory::clear() { std::fill(totals_.begin(), totals_.end(), 0); }

void HundredTable::clear() {
  bankerQueue.clear();
  banker.clear();
  unseated.clear();
  messages.clear();
  messageCount = 0;
  chatRecords_.clear();
  cleanRoomGameResult();
}

void HundredTable::recordChatContent(AllKillChatRecord record) {
  appendBounded(chatRecords_, std::move(record), kChatRecordLimit);
}

void HundredTable::cleanRoomGameResult() {
  for (AllKillRoomResult& result : results) result.clean();
}

void HundredTable::recordMessage(MSGDATA message) {
  appendBounded(messages, std::move(message), kMessageLimit);
  // Counts every message recorded since the last clear, so it can exceed the length of the bounded
  // list.
  ++messageCount;
}

void HundredTable::removeQueued(int uid) {
  const auto queued = std::find_if(bankerQueue.begin(), bankerQueue.end(), [uid](auto& e) { return e.uid == uid; });
  // A uid that is not queued leaves the queue unchanged.
  if (queued != bankerQueue.end()) bankerQueue.erase(queued);
}

void HundredTable::setBanker(AllKillBankerUint player) {
  // The list holds at most one banker, so the old one goes first.
  banker.clear();
  banker.push_back(std::move(player));
}

}  // namespace hundred
