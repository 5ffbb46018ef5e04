#pragma once

#include <array>

/// The one silence check of every connection that the server keeps alive with messages: the loudspeaker, the
/// rooms and the lottery. Each says what it does at each stage; the stages are the same for all.
namespace core {

/// How far a connection's silence has come.
enum class Silence {
  Quiet,   // nothing to do on this frame
  First,   // the first threshold was reached on this second
  Second,  // the second
  Third,   // the third
  Lost,    // at or past the last threshold
};

/// `lastHeard` is the steady second (`Utils::getCurrentTime`) of the last message, below 1 while none came since
/// the connect. The first three stages fire once each, on the second their threshold is reached, and clear their
/// warning flag; the caller sets all three again with every message. `Lost` holds from the last threshold on until
/// the caller starts over.
Silence watchHeartbeat(int lastHeard, int now, const std::array<int, 4>& thresholds, bool& warn1, bool& warn2,
                       bool& warn3);

}  // namespace core
