#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/http/CCHttpPacket.h"

/// Where the player is: venue, room and the flags that rooms and halls hand each other.
struct ModelRooms {
  int venueId = 0;  // venue being entered or played; 10 a friend room
  bool inRoom = false;
  bool inHundredRoom = false;    // the model then refreshes money on the room socket
  bool hundredEntry = false;     // a hundred-player venue entered from a hall or an activity
  bool inRedBlackVenue = false;  // the red-black venue was entered; it then refreshes money on the room socket
  bool inHall = false;
  bool backgroundInRoom = false;  // went to the background inside a room
  bool leavingRoom = false;       // a room was left and no hall has opened since
  int tableLoading = 0;           // the table-loading layer is up
  bool zjhRoundActive = false;
  bool pplRoundActive = false;
  int roomHeartTime = 0;                          // last room heartbeat, `Utils::getCurrentTime`; 0 none
  int lotteryHeartTime = 0;                       // the same for the lottery connection
  std::vector<int> pkStakes;                      // red-black stakes, in order
  std::map<int, std::vector<int>> pkStakeLimits;  // stake -> its limits
  bool pkVenueLoaded = false;
  int inviteRoomId = 0;  // friend room: its owner's user id
  std::string inviterName;
  bool inviteDialogOpen = false;
  int friendBaseBet = 0;
  int friendMinMoney = 0;
  int friendShowFlag = 0;
  int friendAllInRound = 0;
  int friendSeeRound = 0;
  std::string kickText;  // a room's parting words, shown by the hall
};

/// What the halls and the table loading keep between their scenes.
struct ModelHallState {
  int hallPage = 0;       // 0 the game choice, 1 a room page, 3 and 4 further room pages
  int startupPopups = 1;  // the hall shows its start-up pop-ups when it opens
  bool guestWarningDue = true;
  int zjhMode = 0;              // 0 standard, 1 must-blind; sent as "ismenpai"
  int lastGameKind = 0;         // a GameKind (core/model/RoomIds.h); 0 none yet
  int roomType = 0;             // room type of the last table load
  int tableLoadWatchStart = 0;  // `Utils::getCurrentTime` of the table load's first empty poll
  int marqueeMode = 0;          // how the loudspeaker bar shows
  int brokeInRoom = 0;          // a room was left short of gold
  int cardDaysShown = 0;        // days left on the week and month card badges
  int taskTab = 0;              // the task window opens on: 0 daily, 1 achievement
  int taskSubTab = 0;
};

/// The ZJH room's table values, kept here between its scenes.
struct ModelZjhTable {
  int tableId = 0;
  int tableState = 0;    // "state"
  int64_t totalBet = 0;  // "total_bet": the pot
  int cmpRound = 3;      // "cmp_round"
  int seeRound = 0;      // "see_round"
  int callCount = 0;
  int waitTime = 19;  // "waittime"
  int restoredWaitTime = 10;
  int matchBaseBet = 0;  // "match_base_bet"
  int matchCurRound = 0;
  int matchBoard = 0;
  int compareFlag = 0;
  int64_t championMoney = 0;
  int championRmb = 0;
  int championCoin = 0;
  bool matchState = false;
  int chatFlag = 0;
  int64_t magicExpressionCost = 0;  // the price of a magic face
  bool allIn = false;
  bool inHand = false;  // set when a hand starts
  bool tookPart = false;
  int seatCount = 0;
  std::array<int, 5> raiseLevels{};  // of the entered venue, ascending
  int64_t zjhJackpot = 0;
};

/// The hundred-player rooms' banker, bet and automatic-chat values.
struct ModelHundredRoom {
  int ownSeat = 10;  // 10 not on a rich seat, else the rich seat 0 to 7
  int ownRichSeat = 0;
  int redBlackSeat = 7;
  bool isBanker = false;
  bool inBankerList = false;
  int bankerState = 0;  // 0 none, 1 banker, 2 leave requested
  int64_t bankerMoney = 0;
  int64_t bankerFlagMoney = 0;
  int64_t applyBankerMoney = 0;
  int64_t bankerMinMoney = 0;
  int64_t bankerStake = 0;
  int magicCost = 0;  // "megiccost"
  int speakerMinMoney = 0;
  int wuhuaniuDouble = 1;
  int64_t betFlag = 50'000'000;  // the big-chip threshold
  int64_t rewardMoney = 0;       // the jackpot
  int openAutoBet = 0;
  int hundredRoundState = 0;  // 1 betting, 2 settling, 3 rest
  bool jackpotRequestPending = false;
  int autoChatMode = 0;
  int autoChatInterval = 60;  // one-second ticks
  int autoChatAmount = 100;
  std::string autoAdText = "请输入默认广告内容";
  bool autoAdTextSet = false;
  bool chatWindowOpen = false;  // a room's old chat window
  // Replies that the winners boards keep between their openings; each is waiting (status 0) until one is stored.
  CCHttpPacket winnersBoardReply;  // the last winners-board reply, whole
  CCHttpPacket rankReply;          // the rank reply the rank pop-ups show at once; stored parsed, status 2
  CCHttpPacket redBlackRankReply;  // the red-black room's copy, the same way
};
