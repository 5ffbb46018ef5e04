/*
 * Connects the rooms to the login code, the hundred rooms' dialogs and the hall, which receive
 * them as functions and data. Scene makers are set only where none is registered yet, while help,
 * pictures, layouts and the hall hook are set on each call. The application delegate runs this at
 * launch, before it prefetches or opens the first scene.
 */
#include "app/RoomTable.h"

#include "hall/lobby/HallWindows.h"
#include "hall/login/RoomScenes.h"
#include "hall/settings/RQ_GameHelp.h"
#include "rooms/hundred/HundredDialogs.h"
#include "rooms/hundred/RQ_BRZjhRoom.h"
#include "rooms/hundred/RQ_LhdRoom.h"
#include "rooms/niuniu/RQ_NiuNiuHelp.h"
#include "rooms/niuniu/RQ_NiuNiuRoomScene.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"
#include "rooms/zjh/ZjhRoomManager.h"

namespace app {
void registerRooms() {
  // A room set up before the launch (a test's stand-in) stays.
  if (!login::hasRoomScene(login::RoomScene::Zjh)) {
    // The only room here that also hands over a prepare function.
    login::setRoomScene(login::RoomScene::Zjh, &RQ_ZJhRoomScene::scene, &RQ_ZJhRoomScene::prepare);
  }
  if (!login::hasRoomScene(login::RoomScene::HundredBull)) {
    login::setRoomScene(login::RoomScene::HundredBull, &RQ_BRZjhRoom::scene);
  }
  if (!login::hasRoomScene(login::RoomScene::DragonTiger)) {
    login::setRoomScene(login::RoomScene::DragonTiger, &RQ_LhdRoom::scene);
  }
  // The page goes through to this help; the hall's help below ignores its argument.
  hundred::setHelp(hundred::Help::Game, [](int page) { RQ_NiuNiuHelp::startHelpInfo(page); });
  hundred::setHelp(hundred::Help::Hall, [](int) { RQ_GameHelp::start(); });
  if (!login::hasRoomScene(login::RoomScene::NiuNiu)) {
    login::setRoomScene(login::RoomScene::NiuNiu, &RQ_NiuNiuRoomScene::createScene);
  }
  if (!login::hasRoomScene(login::RoomScene::CrazyNiuNiu)) {
    login::setRoomScene(login::RoomScene::CrazyNiuNiu, &RQ_FKDNRoomScene::createScene);
  }
  login::setRoomPictures(login::RoomScene::Zjh, RQ_ZJhRoomScene::firstPictures());
  login::setRoomPictures(login::RoomScene::NiuNiu, RQ_NiuNiuRoomScene::firstPictures());
  // This room has a scene class of its own but shares the pictures, and below the layout, of
  // `RQ_NiuNiuRoomScene`, so a change to either reaches both rooms.
  login::setRoomPictures(login::RoomScene::CrazyNiuNiu, RQ_NiuNiuRoomScene::firstPictures());
  login::setRoomPictures(login::RoomScene::HundredBull, RQ_BRZjhRoom::firstPictures());
  login::setRoomPictures(login::RoomScene::DragonTiger, RQ_LhdRoom::firstPictures());
  // Only these three rooms register a layout; the two hundred rooms get none here.
  login::setRoomLayout(login::RoomScene::Zjh, RQ_ZJhRoomScene::kLayout);
  login::setRoomLayout(login::RoomScene::NiuNiu, RQ_NiuNiuRoomScene::kLayout);
  login::setRoomLayout(login::RoomScene::CrazyNiuNiu, RQ_NiuNiuRoomScene::kLayout);
  // A hall that opens forgets the free raise of the friend room left.
  lobby::setHook(lobby::HallHook::TableReset, [] { ZjhRoomManager::getInstance()->init(); });
}

}  // namespace app
