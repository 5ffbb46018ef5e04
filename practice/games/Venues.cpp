/*
 * Finds venues by scanning a constant table, so a returned pointer stays valid for the whole run,
 * and gives each game its login number, with -1 for games without one.
 */
#include "practice/games/Venues.h"

namespace practice {

const Venue* findVenue(int id) {
  for (const auto& venue : kVenues) {
    if (venue.id == id) return &venue;
  }
  return nullptr;
}

int gameType(GameKind game) {
  switch (game) {
    case GameKind::Zjh:
    case GameKind::FriendZjh: return 1;
    case GameKind::NiuNiu: return 0;
    case GameKind::CrazyNiuNiu: return 6;
    case GameKind::HundredBull: return 2;
    case GameKind::DragonTiger: return 3;
    case GameKind::RedBlack:
    case GameKind::Ppl: return -1;  // their logins carry none
  }
  return -1;
}

}  // namespace practice
