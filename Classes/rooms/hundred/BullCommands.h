#pragma once

/// The messages of the hundred-player bull room, both ways, and the few fixed numbers of its requests.
namespace hundred::bull {

enum Command : int {
  kHeartbeat = -1,
  kMoneyRefreshed = 5001,
  kRoomLogin = 10000,
  kLoginReply = 10001,
  kOwnInfo = 10002,
  kRichSeats = 10003,
  kTableInfo = 10004,
  kAskUnseated = 10005,
  kUnseated = 10006,
  kAskBankerList = 10007,
  kBankerList = 10008,
  kApplyBanker = 10009,
  kApplyReply = 10010,
  kBankerChanged = 10011,
  kBankerChangeReply = 10012,
  kLeaveBanker = 10013,
  kLeaveBankerReply = 10014,
  kBet = 10015,
  kBetReply = 10016,
  kBetBroadcast = 10017,
  kSit = 10018,
  kSitReply = 10019,
  kStoodUp = 10020,
  kRoundState = 10021,
  kShowCards = 10022,
  kGameEnd = 10023,
  kLeaveRoom = 10024,
  kChat = 10026,
  kChatRefused = 10027,
  kChatLine = 10028,
  kFaceCharged = 10030,
  kMagicFace = 10031,
  kAskJackpot = 10032,
  kJackpotInfo = 10033,
  kAskTrend = 10034,
  kTrend = 10035,
  kSeatFace = 10037,
  kBankerBust = 10038,
  kIgnoredNotice = 10040,
  kResetBankerAccount = 10041,
  kBankerAccountReset = 10042,
  kRepeatBets = 10043,
  kRepeated = 10044,
  kRedPacket = 10051,
  kTapRedPacket = 10052,
  kRedPacketOpened = 10053,
  kResync = 10058,
  // On the loudspeaker connection.
  kBecameBanker = 8804,
  kLeftBank = 8806,
};

inline constexpr int kRoomVid = 101;
inline constexpr int kLoginRefused = 1;

}  // namespace hundred::bull
