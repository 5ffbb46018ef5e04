#pragma once

/// The NiuNiu room's socket commands: the requests it sends and the messages its `handler_cmd` dispatches.
namespace niuniu {

enum Command : int {
  kLogin = 1001,
  kQuit = 1002,
  kChat = 1005,
  kSwitchTable = 1007,
  kPlayerSat = 4001,
  kPlayerLeft = 4004,
  kTableInfo = 4006,
  kGameStart = 4009,
  kReadyNotice = 4015,
  kChatShown = 4016,
  kFaceShown = 4017,
  kMagicFaceShown = 4021,
  kOwnCards = 4027,
  kGrabInfo = 4028,
  kGrab = 4029,
  kGrabReply = 4030,
  kGrabbed = 4031,
  kBetInfo = 4032,
  kBet = 4033,
  kBetReply = 4034,
  kBetPlaced = 4035,
  kCardsOpened = 4039,
  kSettlement = 4040,
  kReady = 4041,
  kReadyDone = 4042,
  kClaimCardType = 4043,
  kArranged = 4044,
  kArrangeStart = 4045,
  kOwnGrabPowers = 4046,
  kCountdown = 4062,
  kCountdownCancelled = 4063,
  kResync = 4067,
  kRefreshMoney = 4070,
  kMoney = 4071,
};

}  // namespace niuniu
