#include "core/bridge/BridgeHooks.h"

namespace {
BridgeHooks* installed = nullptr;  // read and written on the main thread only
}  // namespace

BridgeHooks* BridgeHooks::current() { return installed; }
void BridgeHooks::install(BridgeHooks* hooks) { installed = hooks; }
