#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "core/model/ChargeEvents.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/hundred/BullCommands.h"
#include "rooms/hundred/DragonTigerCommands.h"
#include "rooms/hundred/HundredMessages.h"
#include "rooms/hundred/RedBlackCommands.h"

/// What sets one hundred-player room apart from the others as plain data: its messages' numbers, its seats and
/// areas, the keys its messages use, the codes its views report and how long its lists grow. The shared scene,
/// table, bet memory and views read these and never ask which game they serve.
namespace hundred {

/// The codes of the action bar's buttons, and the seats view's quick buy; 0 where the room has no such button.
struct BarCodes {
  int shop = 7;  // the seats view's
  int menu = 1;
  int applyBank = 2;
  int trend = 3;
  int firstArea = 4;  // area 0; the others follow
  // The area each code from `firstArea` on stands for, in a room whose area buttons are not in the areas' order.
  std::array<int, 4> areaOfCode{0, 1, 2, 3};
  int leaveBank = 0;
  int jackpot = 0;
  int resetBankerAccount = 0;
  int betReward = 11;
  int lottery = 12;
  int chatWindow = 0;
  int winners = 0;
  int bank = 30;
  int barShop = 0;  // the bar's own shop button, beside the seats view's
};

/// The codes of the slide-down menu, alike in every room that has one.
enum MenuCode : int {
  kMenuBetReward = 11,
  kMenuWinners = 18,
  kMenuLeave = 22,
  kMenuHelp = 24,
  kMenuGameHelp = 25,
  kMenuQuickBuy = 28,
  kMenuBank = 30,
};

struct RoomRules {
  std::span<const Command> commands;  // the room's messages by their numbers
  int gameType = 0;                   // `gtype` of the room's requests; 0 or below: none carries it
  int loudspeakerGameType = 0;        // `gtype` of the banker notices on the loudspeaker connection
  int areas = 0;                      // bet areas, numbered from 0
  int richSeats = 0;                  // rich seats, numbered from 0
  int crowdSeat = 0;                  // the players without a seat, as one seat
  int bankerSeat = -1;                // the banker's seat record; -1 in a room without a banker
  int ownSeat = 0;                    // the user's record while he sits on no rich seat
  int chips = 0;                      // chip buttons
  int firstChipCode = 0;              // the code the first chip button reports
  std::size_t trendLimit = 0;         // rounds the trend keeps
  const char* handKey = "";           // the key of a hand's area in the show-cards message
  // The user's own info names his games won and played apart from the other player objects in some rooms.
  const char* ownWinsKey = "wintimes";
  const char* ownGamesKey = "totaltimes";
  bool restOnZeroCountdown = false;  // a state broadcast with no time left is the rest, whatever its state

  // What the views report and show. The seats view's codes: the rich seats count up from the first, the chips
  // from `firstChipCode`. Its chip row: whether a chip needs its value times the table's multiple, and whether a
  // chosen chip the gold no longer covers gives way to the next lower one or stays selected.
  int firstSeatCode = 0;
  int crowdCode = 0;
  int ownHeadCode = 0;
  int repeatCode = 0;
  int bankerHeadCode = -1;  // -1 in a room without a banker
  bool chipsTimesMultiple = true;
  bool chipStepsDown = true;
  // The winners board's list in the rank reply, and the bet reward's requests.
  int boardType = 0;
  const char* boardToday = "";
  const char* boardYesterday = "";
  int rewardInfoCode = 0;
  int rewardClaimCode = 0;

  bool betFallbacks = true;          // a refused bet without a text shows the room's own for "res" 2 and 8
  bool bettingClockAtOnce = false;   // the betting clock starts with the state broadcast, not a frame later
  bool repeatedGoldOnCrowd = false;  // the repeat reply's gold also lands on the crowd's record
  int64_t autoUidLimit = 0;          // the highest uid the automatic mode serves
  void (CCHttpAgent::*askBetReward)() = nullptr;  // the reward tiers' request, answered in `rewardInfoCode`'s slot
  int helpPage = 0;                               // the room's page of the games' help
  BarCodes codes;

  // How the rooms' common handlers differ in small ways.
  float marqueeOffsetX = 0;       // the loudspeaker bar's centre, from the screen's centre
  bool boardLoadingDims = false;  // the winners board's busy indicator dims the screen
  bool chatWindowBlocks = false;  // the trend and winners buttons do nothing while the old chat window is open
  bool leavingSetsFlag = true;    // leaving sets the model's room-leaving flag
  bool crowdOpensChat = true;     // a tap on the crowd opens the chat panel

  // Where a room without a bank goes its own way: a chip list longer than the buttons, whose last values the
  // buttons show from the table's "betflag" of gold on; no heartbeat to watch for; a bet reply without "openautobet"
  // that leaves it as it was; leaving after a bet of the round only once the user confirms; buying gold through a
  // charge event in place of the quick buy; the sit refusal's text.
  int chipValues = 0;            // 0: as many as the buttons
  bool watchesHeartbeat = true;  // the server's heartbeat is awaited
  bool autoBetKeptWhenAbsent = false;
  bool confirmLeaveAfterBet = false;
  int chargeEvent = 0;  // 0: the quick buy
  const char* sitShortOfGold = "坐下需要金币大于%s，您的金币不足。您要充值购买金币吗？";
  // Menu rows that a room numbers its own way, each with the shared code it stands for.
  std::array<std::pair<int, int>, 2> menuAliases{};

  // Small steps that rooms take apart: whether the bar's winners code clicks, and whether the menu's bet reward dims
  // the screen while it waits.
  bool winnersCodeClicks = false;
  bool menuRewardDims = true;

  // Small steps of the red-black room's own: the loudspeaker bar's host kind and its z-order on its holder; every
  // code of the bar clicks once before it acts and the back key acts as the menu's code, while the menu's codes, a
  // repeat after its seat tap and the answer of the short-of-gold alert click no more; only a tap on an area toasts
  // the short gold, the automatic bet then flies no chip and the repeat's chip flies whatever the gold; the hands
  // lock no chips before the result; the seats refresh each second only while the table is live; the user's own
  // info and gold land on his own record wherever he sits, and the model's own seat key is one fixed value.
  int marqueeKind = 3;
  int marqueeZ = 1;
  bool everyBarCodeClicks = false;
  bool followUpsClick = true;
  bool onlyTapsToastShortGold = false;
  bool cardsLockChips = true;
  bool seatsRefreshWhileLive = false;
  bool ownGoldOnOwnRecord = false;
  int fixedOwnSeatKey = -1;  // -1: the key follows the user's seat
};

/// A menu code as the shared menu numbers it.
constexpr int menuCodeOf(const RoomRules& rules, int code) {
  for (const auto& [own, shared] : rules.menuAliases)
    if (own != 0 && own == code) return shared;
  return code;
}

/// The number of a message in the room, 0 when the room has none.
constexpr int cmdOf(const RoomRules& rules, Msg kind) {
  for (const Command& c : rules.commands)
    if (c.kind == kind) return c.cmd;
  return 0;
}
/// What a received number means in the room.
constexpr Msg kindOf(const RoomRules& rules, int cmd) {
  for (const Command& c : rules.commands)
    if (c.cmd == cmd) return c.kind;
  return Msg::Unknown;
}
constexpr bool carriesGameType(const RoomRules& rules, Msg kind) {
  if (rules.gameType <= 0) return false;
  for (const Command& c : rules.commands)
    if (c.kind == kind) return c.gameType;
  return true;
}

/// The seat records of a room run from 0 to the own seat.
constexpr int seatRecords(const RoomRules& rules) { return rules.ownSeat + 1; }
constexpr bool isArea(const RoomRules& rules, int area) { return area >= 0 && area < rules.areas; }
constexpr bool isRichSeat(const RoomRules& rules, int seat) { return seat >= 0 && seat < rules.richSeats; }
constexpr bool isSeatRecord(const RoomRules& rules, int seat) { return seat >= 0 && seat < seatRecords(rules); }
/// The area an action bar code bets on, or -1 for any other button.
constexpr int areaOfBarCode(const RoomRules& rules, int code) {
  const int k = code - rules.codes.firstArea;
  return k >= 0 && k < rules.areas ? rules.codes.areaOfCode[static_cast<std::size_t>(k)] : -1;
}
/// The code of an area's button.
constexpr int barCodeOfArea(const RoomRules& rules, int area) {
  for (int k = 0; k < rules.areas; ++k)
    if (rules.codes.areaOfCode[static_cast<std::size_t>(k)] == area) return rules.codes.firstArea + k;
  return 0;
}

/// One banker against four areas; eight rich seats, then the crowd, the banker and the user.
inline constexpr RoomRules kBull{.commands = bull::kCommands,
                                 .gameType = 2,
                                 .loudspeakerGameType = 2,
                                 .areas = 4,
                                 .richSeats = 8,
                                 .crowdSeat = 8,
                                 .bankerSeat = 9,
                                 .ownSeat = 10,
                                 .chips = 5,
                                 .firstChipCode = 21,
                                 .trendLimit = 72,
                                 .handKey = "seatid",
                                 .firstSeatCode = 11,
                                 .crowdCode = 19,
                                 .ownHeadCode = 20,
                                 .repeatCode = 26,
                                 .bankerHeadCode = 28,
                                 .boardType = 2,
                                 .boardToday = "brnn_jinri_list",
                                 .boardYesterday = "brnn_zuori_list",
                                 .rewardInfoCode = 1110,
                                 .rewardClaimCode = 1111,
                                 .repeatedGoldOnCrowd = true,
                                 .autoUidLimit = 999'999'999,
                                 .askBetReward = &CCHttpAgent::doGetBetRewardInfo,
                                 .helpPage = 2,
                                 .codes = {.leaveBank = 8, .jackpot = 10, .winners = 27},
                                 .marqueeOffsetX = -150,
                                 .boardLoadingDims = true,
                                 .leavingSetsFlag = false};

/// One banker against dragon, tiger and tie; the seats as in the bull room.
inline constexpr RoomRules kDragonTiger{
    .commands = dragon_tiger::kCommands,
    .gameType = 3,
    .loudspeakerGameType = 4,
    .areas = 3,
    .richSeats = 8,
    .crowdSeat = 8,
    .bankerSeat = 9,
    .ownSeat = 10,
    .chips = 5,
    .firstChipCode = 20,
    .trendLimit = 53,
    .handKey = "betid",
    .ownWinsKey = "total_win",
    .ownGamesKey = "total_board",
    .restOnZeroCountdown = true,
    .firstSeatCode = 10,
    .crowdCode = 18,
    .ownHeadCode = 19,
    .repeatCode = 25,
    .bankerHeadCode = 27,
    .boardType = 3,
    .boardToday = "lhd_jinri_list",
    .boardYesterday = "lhd_zuori_list",
    .rewardInfoCode = 1135,
    .rewardClaimCode = 1136,
    .bettingClockAtOnce = true,
    .autoUidLimit = 999'999'999,
    .askBetReward = &CCHttpAgent::doGetBetRewardInfoByLongHuDou,
    .helpPage = 1,
    .codes = {.leaveBank = 7, .jackpot = 9, .resetBankerAccount = 10, .chatWindow = 18, .winners = 26},
    .chatWindowBlocks = true,
    .winnersCodeClicks = true,
    .menuRewardDims = false};

/// Red, black and the lucky strike against the house; six rich seats, then the crowd and the user. Its messages
/// carry no `gtype`. Its area buttons report black 6, the lucky strike 7 and red 8, out of the areas' order.
inline constexpr RoomRules kRedBlack{.commands = red_black::kCommands,
                                     .areas = 3,
                                     .richSeats = 6,
                                     .crowdSeat = 6,
                                     .bankerSeat = -1,
                                     .ownSeat = 7,
                                     .chips = 5,
                                     .firstChipCode = 17,
                                     .handKey = "betid",
                                     .firstSeatCode = 9,
                                     .crowdCode = 15,
                                     .ownHeadCode = 16,
                                     .repeatCode = 22,
                                     .chipsTimesMultiple = false,
                                     .chipStepsDown = false,
                                     .boardType = 3,
                                     .boardToday = "r8_list",
                                     .boardYesterday = "r7_list",
                                     .rewardInfoCode = 1117,
                                     .rewardClaimCode = 1118,
                                     .betFallbacks = false,
                                     .autoUidLimit = 99'999'999,
                                     .askBetReward = &CCHttpAgent::doGetBetRewardInfoByRedBlack,
                                     .codes = {.shop = 23,
                                               .applyBank = 0,
                                               .trend = 5,
                                               .firstArea = 6,
                                               .areaOfCode = {1, 2, 0, 3},
                                               .betReward = 25,
                                               .lottery = 2,
                                               .chatWindow = 4,
                                               .winners = 24,
                                               .bank = 0,
                                               .barShop = 3},
                                     .marqueeOffsetX = -30,  // at x 610 on the 1280 points wide table
                                     .crowdOpensChat = false,
                                     .chipValues = 6,
                                     .watchesHeartbeat = false,
                                     .autoBetKeptWhenAbsent = true,
                                     .confirmLeaveAfterBet = true,
                                     .chargeEvent = kChargeRedBlackShop,
                                     .sitShortOfGold = "坐下需要金币大于%s金币，您的金币不足。您要充值购买金币吗？",
                                     .menuAliases = {{{24, kMenuBetReward}, {31, kMenuWinners}}},
                                     .menuRewardDims = false,
                                     .marqueeKind = 1,
                                     .marqueeZ = 10,
                                     .everyBarCodeClicks = true,
                                     .followUpsClick = false,
                                     .onlyTapsToastShortGold = true,
                                     .cardsLockChips = false,
                                     .seatsRefreshWhileLive = true,
                                     .ownGoldOnOwnRecord = true,
                                     .fixedOwnSeatKey = 8};

}  // namespace hundred
