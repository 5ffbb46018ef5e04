#pragma once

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

}  // namespace login
