#pragma once

#include <string>

class RQ_ZJHModel;

/// The rules that the loudspeaker bar and the world chat share: how a reader of the model's ring of lines goes on
/// from one tick of its clock to the next, and which lines may be sent.
namespace loudspeaker {

/// A reader of the ring waits this many ticks after its last turn before it takes the next line...
inline constexpr int kTicksBeforeNext = 3;
/// ...and, with nothing new, this many before it takes its idle turn, once per quiet spell.
inline constexpr int kTicksBeforeIdle = 15;

struct Turn {
  enum Kind { Wait, Next, Idle } kind = Wait;
  int slot = 0;  // the ring slot of the next line
};

/// One tick of a reader's clock. `written` counts the lines in the ring, `read` those the reader has taken,
/// `ticks` the ticks since its last turn; `idleTaken` tells whether the quiet spell has had its idle turn.
Turn tick(int written, int& read, int& ticks, bool& idleTaken);

/// What becomes of a line that the player wants to send.
struct LineCheck {
  std::string refusal;  // the toast, when the line may not go
  std::string text;     // what is sent otherwise: the line without the white space at its ends
};
/// Sensitive words refuse a line before it is trimmed; the built-in filter after.
LineCheck checkLine(const RQ_ZJHModel& model, std::string text);

/// The start of a listed line: the sender of a player's line, "系统:" for every other.
std::string senderPrefix(int sex, const std::string& sender);

}  // namespace loudspeaker
