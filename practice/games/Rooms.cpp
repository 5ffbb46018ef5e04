#include "practice/games/Rooms.h"

#include "practice/games/RoomLogin.h"

namespace practice {

std::unique_ptr<Game> makeGame(const Venue& venue, uint64_t, Sessions& sessions) {
  switch (venue.game) {
    case GameKind::Zjh:
    case GameKind::FriendZjh:
    case GameKind::NiuNiu:
    case GameKind::CrazyNiuNiu:
    case GameKind::HundredBull:
    case GameKind::DragonTiger: return std::make_unique<LoginOnlyRoom>(venue, sessions);
  }
  return std::make_unique<LoginOnlyRoom>(venue, sessions);
}

}  // namespace practice
