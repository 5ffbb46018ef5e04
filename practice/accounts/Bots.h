#pragma once

#include <optional>
#include <span>

#include "practice/accounts/Account.h"

namespace practice {

/// The regulars of the practice hall: players who hold no account here but stand in the gold ranking beside the
/// real ones, so that a new guest finds rivals above and below him. Their user ids lie below the accounts' first.
std::span<const Account> bots();
std::optional<Account> findBot(int uid);

}  // namespace practice
