#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/model/MSGDATA.h"
#include "rooms/hundred/RoomRules.h"

namespace hundred {

/// A deque that drops its oldest entries beyond a limit.
template <typename T>
void appendBounded(std::deque<T>& list, T entry, std::size_t limit) {
  list.push_back(std::move(entry));
  while (list.size() > limit) list.pop_front();
}

/// Bet totals last seen per seat and area, so that a bet broadcast flies chips only for what is new.
class BetMemory {
 public:
  explicit BetMemory(const RoomRules& rules);

  /// Takes the total of one seat on one area; true when it is a new positive total, which is a bet to show. Seats
  /// and areas outside the room are skipped.
  bool record(int seat, int area, int64_t total);
  int64_t total(int seat, int area) const;
  /// Every seat starts the betting state at zero.
  void clear();

 private:
  std::size_t slot(int seat, int area) const {
    return static_cast<std::size_t>(seat) * static_cast<std::size_t>(rules_.areas) + static_cast<std::size_t>(area);
  }

  const RoomRules& rules_;
  std::vector<int64_t> totals_;
};

}  // namespace hundred

/// One player of the banker queue, the current banker or the players without a seat.
struct AllKillBankerUint {
  AllKillBankerUint(int uid, int sex, std::string name, std::string avatar, int64_t money, int vipLevel = 0)
      : uid(uid), sex(sex), name(std::move(name)), avatar(std::move(avatar)), money(money), vipLevel(vipLevel) {}

  int uid = 0;
  int sex = 0;  // 1 male
  std::string name;
  std::string avatar;
  int64_t money = 0;
  int64_t bankerMoney = 0;  // "bankermoney": what he puts up as banker
  int vipLevel = 0;         // only in the list of players without a seat
};

/// One past round: the result flag of each area, as the server sends them.
struct AllKillTrendUnit {
  std::array<int, 4> flags{};
};

/// One entry of a room's chat record: who, when and what.
struct AllKillChatRecord {
  std::string name;
  std::string time;
  std::string text;
};

/// One hand's result of the last round, as the rooms' result panels would show it.
struct AllKillRoomResult {
  void clean() { *this = AllKillRoomResult(); }

  int cardType = 0;
  int multiple = 0;
  int64_t winMoney = 0;
  int result = -1;  // -1 none, then as the hand's "flag"
  int shownCards = 1;
  int shownType = 1;
  std::string typePicture;
  std::string resultPicture = "mm_1.png";
};

namespace hundred {

/// The lists that a hundred-player room and its dialogs share: the banker queue, the current banker, the players
/// without a seat and the last chat messages. Each room adds its own trend. Emptied at every room entry.
class HundredTable {
 public:
  static constexpr std::size_t kMessageLimit = 10;
  static constexpr std::size_t kChatRecordLimit = 20;
  static constexpr std::size_t kHands = 5;

  /// Every list emptied and the results cleaned; the count of players without a seat stays.
  void clear();
  /// Keeps the message among the last ten and counts it, so that open chat windows see that something arrived.
  void recordMessage(MSGDATA message);
  /// Takes the first queue entry of the uid out of the banker queue.
  void removeQueued(int uid);
  void setBanker(AllKillBankerUint banker);
  /// Keeps a chat record among the last twenty.
  void recordChatContent(AllKillChatRecord record);
  const std::deque<AllKillChatRecord>& getChatRecord() const { return chatRecords_; }
  void cleanChatContent() { chatRecords_.clear(); }
  void cleanRoomGameResult();
  void resetRoomInfo() { cleanRoomGameResult(); }
  void cleanPlayerList() { unseated.clear(); }
  void cleanBankerList() { bankerQueue.clear(); }

  std::vector<AllKillBankerUint> bankerQueue;  // in the server's order
  std::vector<AllKillBankerUint> banker;       // the current banker: none or one
  std::vector<AllKillBankerUint> unseated;     // the last list of players without a seat
  int unseatedCount = 0;                       // "noSeatNum"; kept over a room entry
  std::deque<MSGDATA> messages;                // oldest first
  int messageCount = 0;
  std::vector<AllKillRoomResult> results = std::vector<AllKillRoomResult>(kHands);  // the banker's, then the areas'
  int ownSeat = 0;  // the user's seat as the room last placed him: his rich seat, or his own record

 private:
  std::deque<AllKillChatRecord> chatRecords_;  // oldest first
};

}  // namespace hundred
