#include "rooms/hundred/HundredDialogs.h"

#include <string>

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "rooms/common/RQ_RoomUserInfo.h"
#include "rooms/common/RoomMenu.h"

namespace hundred {
namespace {

constexpr float kMenuRise = 314;
constexpr int kCardFace = 10036;
constexpr int kCardMagic = 10029;
constexpr int kGameType = 2;
constexpr int kCardZOrder = 10;
constexpr int kMenuLeave = 22;
constexpr int kMenuHelp = 24;
constexpr int kMenuWinners = 18;

Json::Value& jackpotInfo() {
  static Json::Value kept;
  return kept;
}

std::function<void()>& helpOpener(Help help) {
  static std::function<void()> openers[2];
  return openers[help == Help::Game ? 0 : 1];
}

Json::Value& showCards() {
  static Json::Value kept;
  return kept;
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

void openRoomMenu(engine::Callback<void(int)> onCode) {
  if (rooms::RoomMenu* menu = RQ_AllKillBack::startRQ_AllKillBack(0, 1)) menu->setResultCallback(std::move(onCode));
}
void openChatPanel(engine::Node* room) {
  if (!room) return;
  if (rooms::ChatPanel* panel = RQ_AllKillNewTalk::create()) room->addChild(panel, rooms::ChatPanel::kZOrder);
}
void openPlayerCard(const RQ_PlayerModel& seat, int seatId, engine::Node* tipNode) {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  const int own = m->ownSeat;
  rooms::CardRules rules{.ownSeat = own, .touchedSeat = seatId, .magicCost = m->magicCost, .zOrder = kCardZOrder};
  rules.faceMessage = [own](int icon) {
    Json::Value face(Json::objectValue);
    face["cmd"] = kCardFace;
    face["seatid"] = own;
    face["expressionid"] = icon + 1;
    face["gtype"] = kGameType;
    return face;
  };
  rules.magicMessage = [own, seatId](int icon) {
    Json::Value magic(Json::objectValue);
    magic["cmd"] = kCardMagic;
    magic["uid"] = RQ_ZJHModel::getInstance()->uid;
    magic["seatid"] = own;
    magic["reciveseatid"] = seatId;
    magic["expressionid"] = icon + 1;
    magic["gtype"] = kGameType;
    return magic;
  };
  if (rooms::RQ_RoomUserInfo* card = rooms::RQ_RoomUserInfo::start(rooms::cardPlayerOf(seat), std::move(rules))) {
    card->setRoomTipNode(tipNode);
  }
}

void setHelp(Help help, std::function<void()> opener) { helpOpener(help) = std::move(opener); }
void openHelp(Help help) {
  if (helpOpener(help)) helpOpener(help)();
}

void keepJackpotInfo(const Json::Value& message) { jackpotInfo() = message; }
Json::Value& lastJackpotInfo() { return jackpotInfo(); }
void keepShowCards(const Json::Value& message) { showCards() = message; }
const Json::Value& keptShowCards() { return showCards(); }

}  // namespace hundred

void RQ_AllkillTalk::stop() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return;
  if (engine::Node* talk = running->getChildByTag(kTag)) {
    talk->stopAllActions();
    talk->removeFromParent();
  }
}
