#pragma once

#include <cstdint>

namespace practice {

/// One socket connection, as the games know it: a number and nothing of the socket.
using ConnectionId = uint64_t;

}  // namespace practice
