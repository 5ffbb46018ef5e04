#pragma once

#include "core/Screens.h"

namespace harness {

class Player;

/// Brings the library up as the host does (the application launched, with its own screens) unless it runs already,
/// and has a new guest log in through the API as the first scene does: the registration, the ranks and venues,
/// then the configuration, goods and activities. Does nothing more when a player is logged in.
void logInGuest(Player& player);

/// Logs a guest in if need be and opens a hall of that kind; returns once it stands. Unless `withGuide`, the player
/// has dismissed the first-start guide before.
void openHall(Player& player, core::HallKind kind, bool withGuide = false);

}  // namespace harness
