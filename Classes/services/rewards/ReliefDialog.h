#pragma once

#include "core/Screens.h"
#include "engine/base/Callback.h"

class MyMessageBox;

/// The relief offer for a broke player, on the kit's message box: the grant of today on the left, with the grants
/// left, and a charge pack on the right. The box reports the tag of the button pressed (0 take the grant, 1 buy
/// the pack, 2 close) and closes; taking the grant is refused while none is left today.
namespace rewards {

enum ReliefButton { kTakeGrant = 0, kBuyPack = 1, kCloseRelief = 2 };

/// Null when no scene runs.
MyMessageBox* showReliefDialog(const core::ReliefOffer& offer, engine::Callback<void(int)> onResult);

}  // namespace rewards
