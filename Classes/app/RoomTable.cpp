#include "app/RoomTable.h"

#include "hall/login/RoomScenes.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"

namespace app {

void registerRooms() {
  // A room set up before the launch (a test's stand-in) stays.
  if (!login::hasRoomScene(login::RoomScene::Zjh)) login::setRoomScene(login::RoomScene::Zjh, &RQ_ZJhRoomScene::scene);
}

}  // namespace app
