/*
 * Keeps four tables with one slot per room, indexed by the RoomScene value: scene maker, preparer,
 * pictures and layout. A slot that was never set reads as null or empty, which the callers get as
 * a null scene or an empty Preparation. Each table is a static inside a function, so it exists
 * from its first use on.
 */
#include "hall/login/RoomScenes.h"

#include <array>
#include <utility>

namespace login {

namespace {
// Must cover the highest RoomScene value plus one: DragonTiger is 4, hence 5. The index is not
// checked, so a new room needs this raised too.
constexpr std::size_t kRooms = 5;
std::array<RoomSceneMaker, kRooms>& makers() {
  static std::array<RoomSceneMaker, kRooms> table{};
  return table;
}
std::array<std::vector<std::string>, kRooms>& pictures() {
  static std::array<std::vector<std::string>, kRooms> table;
  return table;
}
std::array<std::string, kRooms>& layouts() {
  static std::array<std::string, kRooms> table;
  return table;
}
std::array<RoomPreparer, kRooms>& preparers() {
  static std::array<RoomPreparer, kRooms> table{};
  return table;
}
}  // namespace

// Both slots are written each time, so a call without a preparer also drops the one set earlier.
void setRoomScene(RoomScene room, RoomSceneMaker maker, RoomPreparer preparer) {
  makers()[static_cast<std::size_t>(room)] = maker;
  preparers()[static_cast<std::size_t>(room)] = preparer;
}

bool hasRoomScene(RoomScene room) { return makers()[static_cast<std::size_t>(room)] != nullptr; }

void setRoomPictures(RoomScene room, std::vector<std::string> list) {
  pictures()[static_cast<std::size_t>(room)] = std::move(list);
}

const std::vector<std::string>& roomPictures(RoomScene room) { return pictures()[static_cast<std::size_t>(room)]; }

void setRoomLayout(RoomScene room, std::string layout) {
  layouts()[static_cast<std::size_t>(room)] = std::move(layout);
}

const std::string& roomLayout(RoomScene room) { return layouts()[static_cast<std::size_t>(room)]; }

engine::Preparation prepareRoomScene(RoomScene room) {
  RoomPreparer preparer = preparers()[static_cast<std::size_t>(room)];
  return preparer ? preparer() : engine::Preparation();
}

engine::Scene* makeRoomScene(RoomScene room) {
  RoomSceneMaker maker = makers()[static_cast<std::size_t>(room)];
  return maker ? maker() : nullptr;
}

}  // namespace login
