#pragma once

#include <array>
#include <cstdint>
#include <string>

/// One venue of the venue list. What `reset` leaves starts at zero.
class RQ_RoomModel {
 public:
  RQ_RoomModel();

  /// Back to an open venue without name, bounds or address; `info`, the recharge values and the suggested limit
  /// stay.
  void reset();

  std::string name;           // "name"
  int baseMoney = 0;          // "base_money": the base bet
  int minMoney = 0;           // "min_money": the entry minimum
  int maxMoney = 0;           // "max_money": the entry maximum, -1 none
  std::string ip;             // "ip"
  std::string ips;            // "ips"
  int port = 0;               // "port"
  int vid = 0;                // "vid"
  std::array<int, 5> info{};  // the integers of "info", in order: the raise levels
  int status = 0;             // "status": 1 open, 2 closed
  int rechargeMoney = 0;      // "recharge_money"
  int rechargeOpen = 0;       // "recharge_open"
  int rechargeShow = 0;       // "recharge_show"
  int64_t suggestLimit = 0;   // "suggest_limit", -1 none
  int kind = 0;               // the venue's game kind (see `VenueKind`)
};

/// The values of `RQ_RoomModel::kind`; a ZJH venue takes its "label".
enum VenueKind : int {
  kHundredPlayerVenue = 0,
  kRedBlackVenue = 4,
  kNiuNiuVenue = 7,
};

/// The values of `RQ_RoomModel::status`.
enum VenueStatus : int {
  kVenueOpen = 1,
  kVenueClosed = 2,
};
