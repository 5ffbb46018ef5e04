#pragma once

/// What follows the last pop-up of the hall's start: the automatic activity page, else the offer of charge event
/// 3, else the warning to a guest that his data live only on this phone. `reviewStops` ends the chain early, with
/// the chain flag set, while the stored review value "ui_check" is 1.
namespace services {

void continuePostLoginChain(bool reviewStops);

/// The warning to a guest account.
extern const char* const kGuestAccountWarning;

}  // namespace services
