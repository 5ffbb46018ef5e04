#pragma once

#include <json/value.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "practice/accounts/Wallet.h"

namespace practice {

/// One who sits down at a table: a player of the wallet, or a bot with gold of its own.
struct Sitter {
  int uid = 0;
  bool bot = false;
  int64_t botGold = 0;
  std::string name;
  int sex = 1;
  std::string avatar;
  std::string signature;
  int vipLevel = 0;
  int games = 0;
  int wins = 0;
};

/// One message of a table: for one seat, or with `seat` kEveryone for all who sit, `except` left out.
struct TableMessage {
  static constexpr int kEveryone = -1;
  int seat = kEveryone;
  Json::Value message;
  int except = kEveryone;
};

/// The gold of one who sits: a bot's own, a player's in the wallet. A table pays and is paid only through this.
class Purse {
 public:
  explicit Purse(Wallet& wallet) : wallet_(wallet) {}

  int64_t money(const Sitter& who) const;
  /// Takes `amount`; false, and nothing taken, for a negative amount or one he cannot cover.
  bool pay(Sitter& who, int64_t amount);
  void give(Sitter& who, int64_t amount);

 private:
  Wallet& wallet_;
};

/// What a table's seats tell of who sits there: each seat holds the `uid` of its sitter, 0 when empty, and `who`.
namespace seating {

template <class Seats>
std::optional<int> freeSeat(const Seats& seats) {
  for (int seat = 0; seat < static_cast<int>(seats.size()); ++seat) {
    if (seats[seat].uid == 0) return seat;
  }
  return std::nullopt;
}

template <class Seats>
int seated(const Seats& seats) {
  return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const auto& s) { return s.uid != 0; }));
}

template <class Seats>
int humans(const Seats& seats) {
  return static_cast<int>(
      std::count_if(seats.begin(), seats.end(), [](const auto& s) { return s.uid != 0 && !s.who.bot; }));
}

template <class Seats>
bool hasName(const Seats& seats, const std::string& name) {
  return std::any_of(seats.begin(), seats.end(), [&](const auto& s) { return s.uid != 0 && s.who.name == name; });
}

}  // namespace seating
}  // namespace practice
