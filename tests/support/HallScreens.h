#pragma once

#include <vector>

#include "tests/support/Registry.h"

/// The rows of the screen table outside the rooms, by area.
namespace harness {

/// The first scene and what comes up over it during the login, and the table loader.
std::vector<ScreenEntry> loginScreens();
/// Both halls, the normal one's guide and its game pages.
std::vector<ScreenEntry> hallScreens();
/// The kit's alerts, toast, busy sign, message box and winner banner, as their owners fill them.
std::vector<ScreenEntry> kitDialogs();
/// Settings, help and the user centre with its pages.
std::vector<ScreenEntry> accountWindows();
/// The shop, its pages and the ways to pay.
std::vector<ScreenEntry> serviceWindows();
/// Tasks, bank, red packets, the wheel, the coded dialogs, relief and the prize windows.
std::vector<ScreenEntry> rewardWindows();
/// Mail, player cards, ranks, activities and the loudspeaker.
std::vector<ScreenEntry> socialWindows();

}  // namespace harness
