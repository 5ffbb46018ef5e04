#pragma once

/// The socket commands of the red-black room.
namespace practice::hundred::red_black {

enum Command : int {
  kLogin = 6001,
  kOwnInfo = 6003,
  kSeats = 6004,
  kTableInfo = 6005,
  kBet = 6008,
  kBetReply = 6009,
  kBetBroadcast = 6010,
  kSit = 6011,
  kSitReply = 6012,
  kStoodUp = 6013,
  kState = 6014,
  kShowCards = 6015,
  kGameEnd = 6016,
  kLeaveRoom = 6017,
  kChat = 6019,
  kChatRefused = 6020,
  kChatLine = 6021,
  kMagicCharged = 6023,
  kMagicShown = 6024,
  kTrendAsk = 6027,
  kTrend = 6028,
  kFace = 6029,
  kFaceShown = 6030,
  kRepeatBets = 6031,
  kRepeated = 6032,
  kResync = 6038,
  // The player card that the room opens speaks the dragon-tiger room's faces; it counts its magic faces from 0, the
  // room shows them from 1.
  kCardFace = 3029,
  kCardMagic = 3024,
};

}  // namespace practice::hundred::red_black
