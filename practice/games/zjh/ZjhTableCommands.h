#pragma once

#include <json/value.h>

/// The commands that a ZJH table sends, shared by its play and its views.
namespace practice::zjh::table {

enum Command : int {
  kSatDown = 4001,
  kStoodUp = 4004,
  kTableInfo = 4006,
  kGameStart = 4009,
  kNextTurn = 4010,
  kBetDone = 4011,
  kOwnBetDone = 4012,
  kBetRefused = 4013,
  kGameEnd = 4014,
  kChat = 4016,
  kFace = 4017,
  kMagic = 4021,
  kShowCards = 5002,
  kReadyNotice = 5005,
  kReadyDone = 5008,
  kToast = 5010,
};

/// The table state of the table information.
enum RoomState : int { kWaiting = 0, kPlaying = 1, kShowing = 2 };

inline Json::Value command(int cmd) {
  Json::Value message(Json::objectValue);
  message["cmd"] = cmd;
  return message;
}

}  // namespace practice::zjh::table
