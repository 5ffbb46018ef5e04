#pragma once

#include <cstddef>

/// The messages every hundred-player room has, by what they mean; each room numbers them apart.
namespace hundred {

enum class Msg : int {
  Unknown,
  Heartbeat,
  MoneyRefreshed,
  RoomLogin,
  LoginReply,
  OwnInfo,
  RichSeats,
  TableInfo,
  Unseated,
  AskBankerList,
  BankerList,
  ApplyBanker,
  LeaveBanker,
  LeaveBankerReply,
  BankerChanged,
  Bet,
  BetReply,
  BetBroadcast,
  Sit,
  SitReply,
  StoodUp,
  RoundState,
  ShowCards,
  GameEnd,
  LeaveRoom,
  Chat,
  ChatResult,   // the answer to one's own line
  ChatRefused,  // the user may not chat
  ChatLine,
  Face,
  FaceCharged,
  MagicShown,
  SeatFace,
  AskJackpot,
  JackpotInfo,
  AskTrend,
  Trend,
  BankerBust,
  ResetBankerAccount,
  BankerAccountReset,
  RepeatBets,
  Repeated,
  RedPacket,
  TapRedPacket,
  RedPacketOpened,
  Resync,
  Kicked,
  BankerApplied,  // the answer to an application for the bank
  // On the loudspeaker connection.
  BecameBanker,
  LeftBank,
};

/// One row of a room's command table: the number of a message and whether its requests carry `gtype`.
struct Command {
  Msg kind = Msg::Unknown;
  int cmd = 0;
  bool gameType = true;
};

}  // namespace hundred
