#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "hall/login/RoomLogin.h"

/// The room scenes that a table load hands over to. The rooms live beside the halls, so the application fills this
/// table once at launch; a room that is not in it is not part of this build.
namespace login {

using RoomSceneMaker = engine::Scene* (*)();

/// Null removes the room.
void setRoomScene(RoomScene room, RoomSceneMaker maker);
/// Whether a room has its scene already, so that one set earlier is not replaced.
bool hasRoomScene(RoomScene room);
/// The new scene of the room, or null when this build has none.
engine::Scene* makeRoomScene(RoomScene room);
/// The pictures that building the room decodes first, decoded ahead while the table loader waits for the server.
void setRoomPictures(RoomScene room, std::vector<std::string> pictures);
const std::vector<std::string>& roomPictures(RoomScene room);
/// The layout that building the room reads, whose pictures are decoded ahead beside those; empty for none.
void setRoomLayout(RoomScene room, std::string layout);
const std::string& roomLayout(RoomScene room);

}  // namespace login
