#include "rooms/hundred/HundredDialogs.h"

#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

// The room menu, the chat panel and strip, the player card, the bull help and the lottery are built with their own
// dialogs; until then these open nothing and say so once.
namespace hundred {
namespace {

void notYet(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::logf("hundred-player room: the %s is not in this build yet", what);
}

Json::Value& jackpotInfo() {
  static Json::Value kept;
  return kept;
}

std::function<void()>& hallHelp() {
  static std::function<void()> opener;
  return opener;
}

Json::Value& showCards() {
  static Json::Value kept;
  return kept;
}

}  // namespace

void openRoomMenu(engine::Callback<void(int)>) { notYet("room menu"); }
void openChatPanel(engine::Node*) { notYet("chat panel"); }
void showChatStrip(const MSGDATA&) {}
void openPlayerCard(const RQ_PlayerModel&, int, engine::Node*) { notYet("player card"); }
void openGameHelp() { notYet("bull help"); }
void openLottery() { notYet("lottery dialog"); }
void setHallHelp(std::function<void()> opener) { hallHelp() = std::move(opener); }
void openHallHelp() {
  if (hallHelp()) hallHelp()();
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
