#include "rooms/zjh/ZjhPopUps.h"

#include <set>
#include <string>

#include "core/model/LoudspeakerCommands.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "engine/base/Log.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/zjh/RQ_ZjhRoomDataManager.h"
#include "services/common/CachedReplies.h"

namespace zjh {
namespace {

constexpr int kChatCommand = 1005;
constexpr int kFaceCommand = 1006;
constexpr int kMagicCommand = 1011;
constexpr int kCardZOrder = 10;
constexpr int kGameType = 1;
constexpr int kPhrasesPerSex = 15;
constexpr int kFemale = 2;
constexpr int kMenuLeave = 25;
constexpr int kMenuStandUp = 22;
constexpr int kMenuSettings = 34;
constexpr int kMenuSwitch = 26;
constexpr int kLeastVipToSwitchInFriendRoom = 10;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }
int ownSeat() { return RQ_ZjhRoomDataManager::getInstance()->ownSeat; }

Json::Value message(int cmd) {
  Json::Value m(Json::objectValue);
  m["cmd"] = cmd;
  m["seatid"] = ownSeat();
  m["gtype"] = kGameType;
  return m;
}

void notYet(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::logf("zjh room: the %s is not in this build yet", what);
}

}  // namespace

rooms::ChatRules chatRules() {
  rooms::ChatRules rules;
  rules.rememberedTab = &model()->zjhChatTab;
  rules.phrases = [] {
    // The male voices come first in the list, the female ones after them.
    const TalkList& all = model()->zjhTalks;
    const int first = model()->sex == kFemale ? kPhrasesPerSex : 0;
    std::vector<rooms::Phrase> phrases;
    for (int i = first; i < first + kPhrasesPerSex && i < static_cast<int>(all.size()); ++i) {
      phrases.push_back({i, all[i] ? all[i]->text : std::string()});
    }
    return phrases;
  };
  rules.record = [] {
    const auto& lines = model()->chatRecord;
    return std::vector<std::string>(lines.rbegin(), lines.rend());
  };
  rules.phraseMessage = [](const rooms::Phrase& phrase) {
    Json::Value m = message(kChatCommand);
    m["uid"] = model()->uid;
    m["text"] = phrase.text;
    m["chatid"] = phrase.index + 1;
    return m;
  };
  rules.faceMessage = [](int face) {
    Json::Value m = message(kFaceCommand);
    m["faceid"] = face + 1;
    return m;
  };
  rules.lineMessage = [](const std::string& line) {
    Json::Value m = message(kChatCommand);
    m["chatid"] = 0;
    m["text"] = line;
    m["faceid"] = 0;
    return m;
  };
  return rules;
}

rooms::MenuRules menuRules() {
  auto switchLocked = [] {
    const RQ_ZJHModel* m = model();
    return (m->venueId == kFriendRoomVenue && m->vlevel < kLeastVipToSwitchInFriendRoom) || m->zjhRoundActive ||
           m->pplRoundActive;
  };
  return {.panel = "zjh_bgview",
          .rise = 217,
          .buttons = {{.name = "menu_back", .code = kMenuLeave, .codeForOtherBackType = kMenuStandUp},
                      {.name = "menu_set", .code = kMenuSettings},
                      {.name = "menu_switch",
                       .code = kMenuSwitch,
                       .locked = switchLocked,
                       .lockedPicture = rooms::RoomMenu::kSwitchLocked}}};
}

void openRoomMenu(engine::Callback<void(int)> onCode) {
  rooms::RoomMenu* menu = RQ_ZJhRoomBack::startRoomBack(50, 0);
  if (!menu) return;
  menu->setBackType(0);
  menu->setResultCallback(std::move(onCode));
}

void closeRoomMenu() { rooms::RoomMenu::stopRoomMenu(); }

void openChatPanel(engine::Node* room) {
  if (!room) return;
  if (rooms::ChatPanel* panel = RQ_ZjhRoomTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
}

void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode) {
  rooms::CardRules rules{.ownSeat = ownSeat(),
                         .touchedSeat = seatId,
                         .magicCost = model()->magicExpressionCost,
                         .checksMagicMoney = true,
                         .zOrder = kCardZOrder,
                         .sheets = {{"zjh_comm/biaoqing_pic.plist", "zjh_comm/biaoqing_pic.pvr.ccz"}}};
  rules.faceMessage = [](int icon) {
    Json::Value m = message(kFaceCommand);
    m["faceid"] = icon + 1;
    return m;
  };
  rules.magicMessage = [seatId](int icon) {
    Json::Value m = message(kMagicCommand);
    m["target_seatid"] = seatId;
    m["type"] = icon + 1;
    m["price"] = Json::Int64(services::cachedData(kGameConfigRequest)["price_face"][icon].asInt64());
    return m;
  };
  if (rooms::RQ_RoomUserInfo* card = rooms::RQ_RoomUserInfo::start(rooms::cardPlayerOf(seat), std::move(rules)))
    card->setRoomTipNode(tipNode);
}
void openInviteDialog() { notYet("invitation dialog"); }

}  // namespace zjh
