#include "core/util/HeartbeatWatchdog.h"

namespace core {

Silence watchHeartbeat(int lastHeard, int now, const std::array<int, 4>& thresholds, bool& warn1, bool& warn2,
                       bool& warn3) {
  if (lastHeard < 1) return Silence::Quiet;
  int silent = now - lastHeard;
  // Equality, not "at least": a stage belongs to one second, so a late frame never fires two stages at once.
  if (silent == thresholds[0] && warn1) {
    warn1 = false;
    return Silence::First;
  }
  if (silent == thresholds[1] && warn2) {
    warn2 = false;
    return Silence::Second;
  }
  if (silent == thresholds[2] && warn3) {
    warn3 = false;
    return Silence::Third;
  }
  return silent >= thresholds[3] ? Silence::Lost : Silence::Quiet;
}

}  // namespace core
