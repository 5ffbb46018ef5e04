#pragma once

#include <string>
#include <vector>

#include "engine/director/PicturesAhead.h"
#include "engine/scene/Scene.h"
#include "hall/login/RoomLogin.h"

/// The room scenes that a table load hands over to. The rooms live beside the halls, so the application fills this
/// table once at launch; a room that is not in it is not part of this build.
namespace login {

using RoomSceneMaker = engine::Scene* (*)();
using RoomPreparer = engine::Preparation (*)();

/// Null removes the room. `preparer` gives what is done ahead of building it, over the frames after the server's
/// reply and before its scene is made (`Director::replaceSceneWhenReady`): its sheets loaded and its layout read into
/// widgets; null for none.
void setRoomScene(RoomScene room, RoomSceneMaker maker, RoomPreparer preparer = nullptr);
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
/// What its preparer gives, or nothing to do.
engine::Preparation prepareRoomScene(RoomScene room);

}  // namespace login
