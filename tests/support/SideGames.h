#pragma once

#include <vector>

#include "tests/support/Registry.h"

class RQ_LotteryDialog;

namespace harness {

/// The lottery window on the running scene, or null.
RQ_LotteryDialog* lotteryWindow(engine::Scene* scene);
/// Connects the lottery and opens its window through the hall's lottery button, over the hall that is up.
void openLotteryOverHall(Player& player);
/// Plays lottery rounds as a player would: a chip now and then, a bet on an area or two, a repeat of the last
/// round, an auto-follow started and cancelled; each round ends with its settlement.
GameEntry lotteryGame();

/// Logs in if need be, connects the game connection to the PPL venue and runs the PPL room, as nothing in the build
/// does; returns once the table shows both players.
void openPplRoom(Player& player, int venue = 21);
/// Plays PPL rounds by dragging a dealt card onto a free slot on each own turn, letting one turn in a while run
/// out, and pressing continue on the end pop-up.
GameEntry pplGame();

/// The lottery window over the hall, and its pop-ups over the window.
std::vector<ScreenEntry> lotteryWindows();
/// The PPL room at its middle venue, and its end pop-up over a round that was won.
std::vector<ScreenEntry> pplScreens();

}  // namespace harness
