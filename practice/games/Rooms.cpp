#include "practice/games/Rooms.h"

namespace practice {

std::unique_ptr<Game> makeGame(const Venue& venue, uint64_t) {
  switch (venue.game) {
    case GameKind::Zjh:
    case GameKind::FriendZjh:
    case GameKind::NiuNiu:
    case GameKind::CrazyNiuNiu:
    case GameKind::HundredBull:
    case GameKind::DragonTiger: return std::make_unique<EmptyRoom>();
  }
  return std::make_unique<EmptyRoom>();
}

}  // namespace practice
