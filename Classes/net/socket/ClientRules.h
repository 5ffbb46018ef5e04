#pragma once

namespace net {

/// How a connect request tries: `Plain` makes its attempts one straight after the other, `Spaced` 2 s apart.
enum class ConnectPolicy { Plain, Spaced };

/// Where a client's diagnostics go: `Utils::log` (shown with "log_debug" on), `Utils::log` for the chosen endpoint
/// only, or the engine's log whatever the switch says.
enum class ClientLog { Core, CoreEndpointOnly, Engine };

/// What sets the three socket clients apart; everything else they share.
struct ClientRules {
  /// Names the client in diagnostics.
  const char* name;
  ConnectPolicy policy;
  int retries;
  /// Retries of `connect(bool)`'s back-off policy; 0 for a client without one.
  int backoffRetries;
  /// Whether `connect()` drops queued responses at once, on the caller's thread. The request thread drops them
  /// anyway before it connects.
  bool discardOnConnect;
  ClientLog log;
};

}  // namespace net
