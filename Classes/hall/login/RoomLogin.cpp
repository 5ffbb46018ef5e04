/*
 * Turns a room type into the JSON login message and judges what a reply to it leads to, working on
 * its arguments alone and keeping no state. Both directions consult roomTypeRow(), so a new room
 * type is added there first. The message takes its command and gtype from the row, while a reply
 * is sorted by its own command and then by its code or ret.
 */
#include "hall/login/RoomLogin.h"

#include "core/model/RoomIds.h"
#include "engine/base/Json.h"

namespace login {

namespace {

RoomTypeRow zjhRow(bool closable = true, bool toHall = false) {
  return {kZjhLogin, 1, RoomScene::Zjh, closable, toHall};
}

}  // namespace

RoomTypeRow roomTypeRow(int type) {
  switch (type) {
    // A row that names three fields keeps the struct's defaults for the rest: closable, and no
    // return to the hall on cancel.
    case RoomType::HundredBull: return {kHundredLogin, 2, RoomScene::HundredBull};
    case RoomType::HundredBullToHall: return {kHundredLogin, 2, RoomScene::HundredBull, false, true};
    case RoomType::RedBlack: return {kDragonTigerLogin, 3, RoomScene::DragonTiger};
    case RoomType::DragonTigerToHall: return {kDragonTigerLogin, 3, RoomScene::DragonTiger, false, true};
    case RoomType::NiuNiu: return {kZjhLogin, 0, RoomScene::NiuNiu};
    case RoomType::CrazyNiuNiu: return {kZjhLogin, 6, RoomScene::CrazyNiuNiu};
    case RoomType::ZjhToHall:
    case RoomType::TableChange: return zjhRow(false, true);
    // The friend-room types have no case of their own and land here with any unknown number, so
    // they log in with command 1001 and gtype 1.
    default: return zjhRow();
  }
}

Json::Value roomLoginMessage(int type, const RoomLoginInputs& in) {
  const RoomTypeRow row = roomTypeRow(type);
  Json::Value m(Json::objectValue);
  m["cmd"] = row.cmd;
  m["gtype"] = row.gtype;
  m["uid"] = in.uid;
  m["vid"] = kOperatorVid;
  m["version"] = in.version;
  m["skey"] = in.sessionKey;
  // The test is on gtype and not on the command: NiuNiu also sends 1001, but with gtype 0, and so
  // goes out without this field.
  if (row.gtype == 1) m["ismenpai"] = in.zjhMode;
  if (type == RoomType::FriendCreate || type == RoomType::FriendJoin) {
    m["mid"] = kFriendRoomVenue;
    m["basebet"] = in.friendBaseBet;
    m["minmomey"] = in.friendMinMoney;
    m["vlevel"] = in.vlevel;
  }
  // Creating and joining share the stakes above and differ here: a creator sends room 0 with the
  // table's rules, a joiner sends the number of an existing room and no rules.
  if (type == RoomType::FriendCreate) {
    m["roomid"] = 0;
    m["show"] = in.friendShow;
    m["allin_rn"] = in.friendAllInRounds;
    m["see_rn"] = in.friendSeeRounds;
  } else if (type == RoomType::FriendJoin) {
    m["roomid"] = in.friendRoomId;
  }
  return m;
}

ReplyOutcome replyOutcome(int type, const Json::Value& message) {
  engine::JsonView m(message);
  const int ret = m["ret"].asInt();
  const std::string alertText = m["alertStr"].asString();
  switch (m["cmd"].asInt()) {
    // The ZJH login reply enters whatever its ret says; a type that awaits another reply enters the ZJH room.
    case kZjhLoginReply: {
      const RoomScene scene = roomTypeRow(type).scene;
      return {ReplyAction::Enter, scene == RoomScene::DragonTiger ? RoomScene::Zjh : scene};
    }
    case kLoginRefused:
      switch (m["code"].asInt()) {
        case 506: return {ReplyAction::ToastAndClose, RoomScene::Zjh, alertText};
        // This is the one outcome that sets `disconnect`; its text stays empty, so the loader
        // closes without a toast.
        case 3: return {ReplyAction::Quit, RoomScene::Zjh, {}, true};
        default: return {ReplyAction::AuthAlert};
      }
    case kHundredLoginReply:
    case kDragonTigerLoginReply: {
      const RoomScene scene = m["cmd"].asInt() == kHundredLoginReply ? RoomScene::HundredBull : RoomScene::DragonTiger;
      switch (ret) {
        case 0: return {ReplyAction::Enter, scene};
        case 1: return {ReplyAction::AuthAlert};
        case 2: return {ReplyAction::Quit, scene, "uid 不存在"};
        case 3: return {ReplyAction::Quit, scene, alertText};
        default: return {ReplyAction::Quit, scene, "非法请求"};
      }
    }
    default: return {};
  }
}

}  // namespace login
