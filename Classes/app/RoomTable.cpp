#include "app/RoomTable.h"

#include "hall/login/RoomScenes.h"
#include "rooms/zjh/RQ_ZJhRoomScene.h"

namespace app {

void registerRooms() { login::setRoomScene(login::RoomScene::Zjh, &RQ_ZJhRoomScene::scene); }

}  // namespace app
