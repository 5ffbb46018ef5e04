#include "hall/login/RoomScenes.h"

#include <array>

namespace login {

namespace {
constexpr std::size_t kRooms = 5;
std::array<RoomSceneMaker, kRooms>& makers() {
  static std::array<RoomSceneMaker, kRooms> table{};
  return table;
}
}  // namespace

void setRoomScene(RoomScene room, RoomSceneMaker maker) { makers()[static_cast<std::size_t>(room)] = maker; }

bool hasRoomScene(RoomScene room) { return makers()[static_cast<std::size_t>(room)] != nullptr; }

engine::Scene* makeRoomScene(RoomScene room) {
  RoomSceneMaker maker = makers()[static_cast<std::size_t>(room)];
  return maker ? maker() : nullptr;
}

}  // namespace login
