#include "tests/support/RedBlackDialogs.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "net/http/CCHttpAgent.h"
#include "rooms/common/ChatPanel.h"
#include "rooms/hundred/RQ_PKRoomDataManager.h"
#include "rooms/hundred/RQ_PkRoomTrend.h"
#include "rooms/hundred/RedBlackDialogs.h"
#include "tests/support/HundredViews.h"
#include "tests/support/Nodes.h"
#include "tests/support/Player.h"
#include "tests/support/Registry.h"

namespace harness {
namespace {

/// The red-black room's dialogs stand over a table of their own: the room's ground, and the room data as a
/// while of play leaves it.
constexpr const char* kRedBlackScene = "red-black dialogs";

bool onRedBlack(engine::Scene* scene) { return scene && scene->getName() == kRedBlackScene; }

void fillRedBlack() {
  RQ_PKRoomDataManager* room = RQ_PKRoomDataManager::getInstance();
  room->trendColours = {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1,
                        1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1};
  room->trendTypes = {30, 5,  12, 30, 22, 3, 30, 1,  30, 7, 23, 30, 10, 30, 2,  30, 21, 30,
                      8,  30, 13, 4,  30, 9, 30, 20, 30, 6, 11, 30, 22, 30, 30, 5,  23, 30};
  // Set on their own, not counted from the colours above, so a change to that list leaves them as
  // they are.
  room->redCount = 22;
  room->blackCount = 26;
  room->tripsTime = "10";
  room->straightFlushTime = "19";
  room->flushTime = "5";
  // The manager is a singleton and outlives the scene, so lines from an earlier visit would
  // otherwise stay among the new ones.
  room->messages.clear();
  fillChatLines(*room);
}

void openRedBlack(Player& player) {
  loggedInForViews(player);
  if (onRedBlack(player.scene())) return;
  engine::Scene* scene = engine::Scene::create();
  scene->setName(kRedBlackScene);
  scene->setTag(kStandInSceneTag);
  // Without the picture the scene still goes up, only bare.
  if (engine::Sprite* ground = engine::Sprite::create("brzjh_room/brzjh_room_bg.jpg")) {
    ground->setPosition(640, 360);
    scene->addChild(ground);
  }
  engine::Director::getInstance()->replaceScene(scene);
  fillRedBlack();
  player.run(0.5);
}

ScreenEntry overRedBlack(std::string name, std::function<void()> open, std::function<bool(engine::Scene*)> showing) {
  return overTable(openRedBlack, std::move(name), std::move(open), std::move(showing));
}

/// Waits for an API reply in its slot.
void awaitSlot(Player& player, int code) {
  player.harness().runUntil(
      [code] {
        // No slot yet counts as still waiting. Any status but kWaiting ends the wait, a failed
        // request's included.
        CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code);
        return slot && slot->status != CCHttpPacket::kWaiting;
      },
      5);
}

engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

// Looks by type instead of by tag, and only among the scene's direct children; a null scene gives
// an empty list and so false.
bool chatPanelOn(engine::Scene* s) {
  for (engine::Node* child : s ? s->getChildren() : std::vector<engine::Node*>{}) {
    if (dynamic_cast<rooms::ChatPanel*>(child)) return true;
  }
  return false;
}

}  // namespace

std::vector<ScreenEntry> redBlackDialogScreens() {
  return {
      overRedBlack(
          "red-black-trend", [] { RQ_PkRoomTrend::showTrend(); },
          [](engine::Scene* s) { return childOf<RQ_PkRoomTrend>(s, RQ_PkRoomTrend::kTag) != nullptr; }),
      overRedBlack(
          "red-black-chat",
          [] {
            // This panel is added to the scene by hand, so with no running scene nothing opens.
            if (engine::Scene* scene = running())
              scene->addChild(RQ_PkRoomNewTalk::create(), rooms::ChatPanel::kZOrder);
          },
          chatPanelOn),
      overRedBlack(
          "red-black-talk", [] { RQ_PkRoomTalk::start(); },
          [](engine::Scene* s) { return childOf<RQ_PkRoomTalk>(s, hundred::OldChatWindow::kTag) != nullptr; }),
      overRedBlack(
          "red-black-rank", [] { RQ_PkRoomRank::start(); },
          [](engine::Scene* s) { return childOf<RQ_PkRoomRank>(s, hundred::WinnersBoard::kTag) != nullptr; }),
      {"red-black-bet-reward", true,
       [](Player& player) {
         // Written out instead of going through `overRedBlack()`, because the opener needs the
         // player itself to let time pass between the request and the dialog.
         openRedBlack(player);
         CCHttpAgent::getInstance()->doGetBetRewardInfoByRedBlack();
         // The request goes out first and its slot is awaited, so that the dialog starts with the
         // reply already in.
         awaitSlot(player, hundred::kRedBlack.rewardInfoCode);
         RQ_PKRoomBetReward::start();
         player.run(0.8);
       },
       [](engine::Scene* s) { return s && s->getChildByTag(RQ_PKRoomBetReward::kTag) != nullptr; }},
  };
}

}  // namespace harness
