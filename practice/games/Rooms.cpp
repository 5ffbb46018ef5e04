/*
 * Chooses the room class that runs a venue from its game kind and hands the new game to the
 * caller, who owns it. Related kinds share a class, which gets the venue to tell them apart. Rooms
 * may hold the venue and sessions by reference, as LoginOnlyRoom does, so both must outlive the
 * game.
 */
#include "practice/games/Rooms.h"

#include "practice/games/RoomLogin.h"
#include "practice/games/hundred/DragonTigerRoom.h"
#include "practice/games/hundred/HundredBullRoom.h"
#include "practice/games/hundred/RedBlackRoom.h"
#include "practice/games/niuniu/NiuNiuRoom.h"
#include "practice/games/ppl/PplRoom.h"
#include "practice/games/zjh/ZjhRoom.h"

namespace practice {

std::unique_ptr<Game> makeGame(const Venue& venue, uint64_t seed, Sessions& sessions, Wallet& wallet) {
  switch (venue.game) {
    case GameKind::Zjh:
    case GameKind::FriendZjh: return std::make_unique<zjh::ZjhRoom>(venue, sessions, wallet, seed);
    case GameKind::NiuNiu:
    case GameKind::CrazyNiuNiu: return std::make_unique<niuniu::NiuNiuRoom>(venue, sessions, wallet, seed);
    case GameKind::DragonTiger: return std::make_unique<hundred::DragonTigerRoom>(venue, sessions, wallet, seed);
    case GameKind::RedBlack: return std::make_unique<hundred::RedBlackRoom>(venue, sessions, wallet, seed);
    case GameKind::HundredBull: return std::make_unique<hundred::HundredBullRoom>(venue, sessions, wallet, seed);
    case GameKind::Ppl: return std::make_unique<ppl::PplRoom>(venue, sessions, wallet, seed);
  }
  // Any kind without a case above still accepts logins; this room needs neither wallet nor seed.
  return std::make_unique<LoginOnlyRoom>(venue, sessions);
}

}  // namespace practice
