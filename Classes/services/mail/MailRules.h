#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ModelPurchase.h"
#include "engine/base/Json.h"

/// What the mail box decides, apart from its widgets.
namespace mail {

/// The alert frame for a mail's text: the taller one past 100 characters.
int alertFrameFor(int displayLength);

/// How a mail's row ends: its button and the button's label, or the date.
struct RowLook {
  bool button = false;
  std::string frame;  // the button's picture, a sheet frame
  std::string label;
};
/// Any status but 0 is read; an unread mail with an attachment is claimed, one without is looked at.
RowLook rowLookFor(int status, int hasAttach);

/// "%Y-%m-%d" of a Unix time, in local time.
std::string mailDate(int64_t unixSeconds);

/// What claiming an attachment shows: the gold for the reward pop-up, and the other parts for the gold effect,
/// in the order diamonds, coins, VIP experience. Parts of 0 or less are left out.
struct Claim {
  int64_t gold = 0;
  std::vector<TypeValue> rewards;
};
Claim claimOf(engine::JsonView attach);

}  // namespace mail
