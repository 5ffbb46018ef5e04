#pragma once

#include <string>

/// One line of the loudspeaker, world-chat or room-chat history.
struct MSGDATA {
  std::string name;  // the sender as shown: nickname and ": ", or "系统: "
  std::string time;  // "hh:mm:ss" when the line arrived; empty in the hundred-player rooms
  int seatid = 0;    // the sender's seat, in the hundred-player rooms
  int sex = 0;       // 0 for system lines
  int vlevel = 0;    // 0 for system lines
  std::string text;
};
