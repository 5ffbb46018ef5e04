#pragma once

#include <json/value.h>

#include <string>

#include "core/model/RoomIds.h"

/// The room login of the table loader as plain rules: which message each room type sends, which reply it awaits,
/// which room it enters, and what a reply leads to.
namespace login {

/// The rooms that a table load can end in.
enum class RoomScene { Zjh, NiuNiu, CrazyNiuNiu, HundredBull, DragonTiger };

/// The room login's commands and replies.
enum RoomCommand : int {
  kZjhLogin = 1001,
  kLeaveTable = 1002,
  kHundredLogin = 10000,
  kDragonTigerLogin = 3001,
  kZjhLoginReply = 4000,
  kLoginRefused = 4002,
  kHundredLoginReply = 10001,
  kDragonTigerLoginReply = 3002,
};

/// One row per room type: the login it sends and where it goes.
struct RoomTypeRow {
  int cmd = kZjhLogin;
  int gtype = 1;
  RoomScene scene = RoomScene::Zjh;
  bool closable = true;         // the loader shows its close button
  bool toHallOnCancel = false;  // cancelling the network alert goes back to the hall
};

RoomTypeRow roomTypeRow(int type);

/// What the room login needs of the model.
struct RoomLoginInputs {
  int uid = 0;
  std::string version;
  std::string sessionKey;
  int zjhMode = 0;  // "ismenpai"
  int vlevel = 0;
  int friendRoomId = 0;
  int friendBaseBet = 0;
  int friendMinMoney = 0;
  int friendShow = 0;
  int friendAllInRounds = 0;
  int friendSeeRounds = 0;
};

Json::Value roomLoginMessage(int type, const RoomLoginInputs& inputs);

/// What a message that arrives after the login leads to.
enum class ReplyAction {
  Enter,          // into the room of `scene`
  ToastAndClose,  // toast `text` for 1 s and close the loader
  Quit,           // close the loader, with the toast `text` when it is not empty
  AuthAlert,      // the authentication alert, then a full login
  Stay,           // another message: the loader stays until the player closes it
};

struct ReplyOutcome {
  ReplyAction action = ReplyAction::Stay;
  RoomScene scene = RoomScene::Zjh;
  std::string text;
  bool disconnect = false;  // the refusal also closes the connection
};

ReplyOutcome replyOutcome(int type, const Json::Value& message);

}  // namespace login
