#pragma once

#include <deque>
#include <string>

/// One socket endpoint: 1000 the loudspeaker server, 1001 the lottery server, any other id a game room's server.
struct ConnTCPModel {
  int id = 0;
  int port = 0;
  std::deque<std::string> currentHosts;  // tried front first
  std::deque<std::string> usedHosts;     // failed since the list was last refilled
  std::deque<std::string> freshHosts;    // of the newest host list, for an endpoint that was already known
};
