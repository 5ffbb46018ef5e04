#pragma once

#include <cstdint>
#include <memory>

#include "practice/accounts/Sessions.h"
#include "practice/accounts/Wallet.h"
#include "practice/games/Game.h"
#include "practice/games/Venues.h"

namespace practice {

/// The game that runs a venue, dealt from the seed. Each game plugs in here as it is built.
std::unique_ptr<Game> makeGame(const Venue& venue, uint64_t seed, Sessions& sessions, Wallet& wallet);

}  // namespace practice
