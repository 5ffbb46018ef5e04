#pragma once

#include <cstdint>

namespace engine {
class Widget;
}

/// Today's cell of the consecutive-login board, and its claim.
namespace services {

/// Marks the day's cell as taken, tells the gold in a toast when there is any, and asks the server for the prize.
void takeDayReward(engine::Widget* cell, int64_t gold, int prizeId);

/// The alert of a login that the server no longer accepts; confirming it logs in again.
void showLoginLostAlert();

}  // namespace services
