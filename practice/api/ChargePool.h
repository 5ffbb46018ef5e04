#pragma once

#include "practice/api/Services.h"

namespace practice {

/// The charge pool's draws that are due by `now`: at 22:00 China time, the gold of 1% of what the day's payments
/// bought goes to one of the day's payers, drawn by the yuan each paid, and is credited to him. A day is drawn
/// once; a day without payments is drawn for nobody.
void settleChargePool(Services& services, Time now);

}  // namespace practice
