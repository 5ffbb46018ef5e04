#pragma once

#include <cstdint>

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

}  // namespace rooms
