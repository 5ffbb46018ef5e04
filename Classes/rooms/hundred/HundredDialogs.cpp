/*
 * Opens a hundred-player room's menu, chat panel, player card and helps, and keeps two of its
 * messages for later steps. The kept messages live in one static map keyed by game type, so rooms
 * of different types do not overwrite one another's and the values outlast any dialog. Helps work
 * through openers that setHelp stores beforehand: openHelp calls the stored one with the page, and
 * does nothing while none is set.
 */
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
  // The first use of a game type creates an empty pair, so reading before anything was kept gives
  // null JSON values rather than failing.
  return rooms[rules.gameType];
}

std::function<void(int)>& helpOpener(Help help) {
  static std::function<void(int)> openers[2];
  return openers[help == Help::Game ? 0 : 1];
}

}  // namespace

rooms::MenuRules allKillMenuRules() {
  // The lock is a function, so the model's flag is read when the menu calls it, not when these
  // rules are built.
  auto rankClosed = [] { return RQ_ZJHModel::getInstance()->allkillRankOpen == 0; };
  return {.panel = "brzjh_bgView",
          .rise = kMenuRise,
          .slidesUp = true,
          .buttons = {{.name = "menu_back", .code = kMenuLeave},
                      {.name = "menu_help", .code = kMenuHelp},
                      {.name = "menu_rank", .code = kMenuWinners, .locked = rankClosed}}};
}

void openRoomMenu(engine::Callback<void(int)> onCode) {
  if (rooms::RoomMenu* menu = RQ_AllKillBack::startRQ_AllKillBack(0, 1)) menu->setResultCallback(std::move(onCode));
}
void openChatPanel(engine::Node* room) {
  if (!room) return;
  if (rooms::ChatPanel* panel = RQ_AllKillNewTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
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
  // Calling an empty std::function throws, hence the test first.
  if (helpOpener(help)) helpOpener(help)(page);
}

void keepJackpotInfo(const Json::Value& message, const RoomRules& rules) { kept(rules).jackpotInfo = message; }
Json::Value& lastJackpotInfo(const RoomRules& rules) { return kept(rules).jackpotInfo; }
void keepShowCards(const Json::Value& message, const RoomRules& rules) { kept(rules).showCards = message; }
const Json::Value& keptShowCards(const RoomRules& rules) { return kept(rules).showCards; }

}  // namespace hundred
