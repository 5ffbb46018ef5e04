#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "practice/base/Clock.h"

/// What the client leaves to the server, decided once here. docs/protocol.md lists the same values for players.
namespace practice::rules {

using namespace std::chrono_literals;

/// A new account starts with enough for the two lowest venues of every game.
constexpr int64_t kStartingGold = 100'000;

/// A player whose gold and bank together fall below this may take a relief grant, a few times a day.
constexpr int64_t kReliefBelow = 5'000;
constexpr int64_t kReliefAmount = 10'000;
constexpr int kReliefsPerDay = 3;

/// One loudspeaker line costs this much gold.
constexpr int64_t kLoudspeakerPrice = 10'000;

/// The loudspeaker pushes the player's state this often; the client counts 8 s of silence as a lost server.
constexpr Time kHeartbeatPeriod = 5s;

/// A session key dies after this long without a request; a new login replaces it at once.
constexpr Time kSessionIdle = 12h;

/// A phone code is six digits, lives five minutes, serves once, and a number gets a new one at most once a minute.
constexpr int kPhoneCodeDigits = 6;
constexpr Time kPhoneCodeLife = 5min;
constexpr Time kPhoneCodeInterval = 1min;

/// Passwords are 6 to 16 bytes; nicknames 1 to 12 characters, signatures up to 50.
constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 16;
constexpr size_t kLongestName = 12;
constexpr size_t kLongestSignature = 50;

/// The first nickname change is free; each later one costs this much gold.
constexpr int64_t kNameChangePrice = 10'000;

/// Red packets to other players may be sent from this VIP level; the sender pays this share of the amount on top,
/// which the hall keeps, and the receiver gets the whole amount.
constexpr int kRedPacketVipLevel = 1;
constexpr int kTransferFeePercent = 5;

/// The gift cards that the server issues when it starts, by the gold each is worth.
constexpr std::array<int64_t, 5> kGiftCards = {10'000, 10'000, 50'000, 50'000, 200'000};

/// The bots that the game tables seat take user ids in this range, below every account's.
constexpr int kFirstTableBotUid = 1'000;
constexpr int kLastTableBotUid = 9'999;

/// The price line of the five magic expressions on the player card; the table charges its own cost whatever is sent.
constexpr std::array<int64_t, 5> kMagicFacePrices = {100, 100, 100, 100, 100};

/// Friend rooms: anyone may open one; the limited all-in and see options start after these rounds, and the base bet
/// grows by these steps.
constexpr int kFriendRoomVip = 0;
constexpr int kFriendRoomAllInRounds = 3;
constexpr int kFriendRoomSeeRounds = 2;
constexpr std::array<int64_t, 4> kFriendRoomSteps = {100, 500, 1'000, 5'000};

/// The highest VIP level the shop knows.
constexpr int kMaxVip = 10;

/// What the bank may hold at VIP levels 1 to 10, as the VIP list tells it; nothing below level 1, no bound at the top.
constexpr int64_t kUnlimitedBank = -1;
constexpr std::array<int64_t, kMaxVip> kBankCapacity = {500'000,     1'000'000,     3'000'000,  5'000'000,
                                                        10'000'000,  20'000'000,    50'000'000, 100'000'000,
                                                        500'000'000, kUnlimitedBank};

/// The friend-room venue, the loudspeaker and the lottery, as endpoint ids of the host list.
constexpr int kFriendVenue = 10;
constexpr int kLoudspeakerEndpoint = 1000;
constexpr int kLotteryEndpoint = 1001;

}  // namespace practice::rules
