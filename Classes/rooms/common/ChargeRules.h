#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Callback.h"

class RQ_RoomModel;

/// What a room does when the player's gold falls short of the table: nothing, the day's bankruptcy grant, or a
/// charge offer. The rooms' venue tables for the offers differ; the order of the checks does not.
namespace rooms {

enum class ChargeStep { Nothing, Grant, Offer };

struct ChargeInputs {
  int64_t money = 0;
  int64_t minimum = 0;
  /// The venue where the grant comes before any offer.
  bool grantVenue = false;
  int brokePayStat = 1;  // 1: grant before offering a charge
  int grantsLeft = 0;
};

ChargeStep chargeStep(const ChargeInputs& in);

/// When no offer could be shown: the grant where it applies, else the room is left.
inline bool grantInstead(const ChargeInputs& in) { return in.grantVenue && in.grantsLeft > 0; }

/// The room's side of the charge check.
struct ChargeHooks {
  /// Asks for the day's grant (a room may also wait to hear it paid).
  std::function<void()> grant;
  /// No offer could be shown and no grant applies.
  std::function<void()> leave;
  /// Just before an offer is asked for.
  std::function<void()> offering;
  /// Hears how the offer ended.
  engine::Callback<void(int)> offerEnded;
};

/// The charge check of the rooms: nothing while the gold covers the minimum; the grant where it comes first;
/// otherwise the charge offer of `event` (the model's purchase state 0 meanwhile), and when none could be shown,
/// the grant where it applies, else leaving.
void checkCharge(const ChargeInputs& in, int event, const ChargeHooks& hooks);
/// An offer closed without paying: the model's purchase state -1, then the grant where it applies. False when no
/// grant applies: the room then marks the player as out of money.
bool offerClosedUnpaid(const ChargeInputs& in, const ChargeHooks& hooks);

/// The venue the player entered, from the model's venue table; null when the table lacks it.
const RQ_RoomModel* enteredVenue();

}  // namespace rooms
