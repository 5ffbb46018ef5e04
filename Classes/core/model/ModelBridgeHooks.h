#pragma once

/// The Java side's reports reach the model through the bridge's hooks; this puts the model's in place. The
/// application calls it once at launch.
namespace core {

void installModelBridgeHooks();

}  // namespace core
