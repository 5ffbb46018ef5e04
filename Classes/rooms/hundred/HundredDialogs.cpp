#include "rooms/hundred/HundredDialogs.h"

#include <map>
#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"
#include "rooms/hundred/RQ_LhdRoomInfo.h"

namespace hundred {
namespace {

constexpr float kMenuRise = 314;

struct KeptMessages {
  Json::Value jackpotInfo;
  Json::Value showCards;
};

/// One pair a room, by its game type.
KeptMessages& kept(const RoomRules& rules) {
  static std::map<int, KeptMessages> rooms;
  return rooms[rules.gameType];
}

std::function<void(int)>& helpOpener(Help help) {
  static std::function<void(int)> openers[2];
  return openers[help == Help::Game ? 0 : 1];
}

}  // namespace

rooms::MenuRules allKillMenuRules() {
  auto rankClosed = [] { return RQ_ZJHModel::getInstance()->allkillRankOpen == 0; };
  return {.panel = "brzjh_bgView",
          .rise = kMenuRise,
          .slidesUp = true,
          .buttons = {{.name = "menu_back", .code = kMenuLeave},
                      {.name = "menu_help", .code = kMenuHelp},
                      {.name = "menu_rank", .code = kMenuWinners, .locked = rankClosed}}};
}

rooms::ChatRules dragonTigerChatRules() {
  rooms::ChatRules rules = allKillChatRules();
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  rules.rememberedTab = &m->lhdChatTab;
  rules.phrases = [] {
    std::vector<rooms::Phrase> phrases;
    const TalkList& all = RQ_ZJHModel::getInstance()->rbTalks;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
      phrases.push_back({i, all[i] ? all[i]->text : std::string()});
    return phrases;
  };
  rules.record = [] {
    const auto& messages = RQ_LhdRoomInfo::getInstance()->messages;
    std::vector<std::string> lines;
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
      lines.push_back("[" + message->name + "]:" + message->text);
    }
    return lines;
  };
  rules.recordCount = [] { return RQ_LhdRoomInfo::getInstance()->messageCount; };
  // The same keys as the bull room's, under the dragon-tiger room's numbers.
  auto retarget = [](Json::Value m, int cmd) {
    if (m.isObject()) {
      m["cmd"] = cmd;
      m["gtype"] = kDragonTiger.gameType;
    }
    return m;
  };
  auto phrase = rules.phraseMessage;
  rules.phraseMessage = [phrase, retarget](const rooms::Phrase& p) {
    return retarget(phrase(p), cmdOf(kDragonTiger, Msg::Chat));
  };
  auto face = rules.faceMessage;
  rules.faceMessage = [face, retarget](int f) { return retarget(face(f), cmdOf(kDragonTiger, Msg::Face)); };
  auto line = rules.lineMessage;
  rules.lineMessage = [line, retarget](const std::string& text) {
    return retarget(line(text), cmdOf(kDragonTiger, Msg::Chat));
  };
  return rules;
}

void openRoomMenu(engine::Callback<void(int)> onCode) {
  if (rooms::RoomMenu* menu = RQ_AllKillBack::startRQ_AllKillBack(0, 1)) menu->setResultCallback(std::move(onCode));
}
void openChatPanel(engine::Node* room, const RoomRules& rules) {
  if (!room) return;
  if (rooms::ChatPanel* panel = rooms::ChatPanel::create(allKillChatRules(rules)))
    room->addChild(panel, rooms::ChatPanel::kZOrder);
}
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode,
                    const rooms::CardMessages& messages) {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  rooms::CardRules rules{.messages = messages, .ownSeat = m->ownSeat, .touchedSeat = seatId, .magicCost = m->magicCost};
  if (auto* card = rooms::RQ_RoomUserInfo::startRoomUserInfo(rooms::cardPlayerOf(seat), std::move(rules))) {
    card->setRoomTipNode(tipNode);
  }
}

void setHelp(Help help, std::function<void(int)> opener) { helpOpener(help) = std::move(opener); }
void openHelp(Help help, int page) {
  if (helpOpener(help)) helpOpener(help)(page);
}

void keepJackpotInfo(const Json::Value& message, const RoomRules& rules) { kept(rules).jackpotInfo = message; }
Json::Value& lastJackpotInfo(const RoomRules& rules) { return kept(rules).jackpotInfo; }
void keepShowCards(const Json::Value& message, const RoomRules& rules) { kept(rules).showCards = message; }
const Json::Value& keptShowCards(const RoomRules& rules) { return kept(rules).showCards; }

}  // namespace hundred
