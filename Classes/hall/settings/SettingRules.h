#pragma once

#include <cstddef>
#include <cstdint>

/// The decisions of the settings screens, apart from their pictures.
namespace settings {

/// What the red-packet tab looks at when the settings window opens.
struct RedPacketFacts {
  bool shownBefore = false;  // the stored "RedPacketisOpened"
  int giveOpen = 0;          // transfers are open on the server
  int64_t gold = 0;
  int vipLevel = 0;
  int64_t leastGold = 0;  // `tecMoney`
  int leastVip = 0;       // `tecVlevel`
  int phoneRule = 1;      // `tecCheckTel`: 0 no phone needed, 1 a bound phone needed, anything else never
  bool phoneBound = false;
};

/// Whether the red-packet tab shows. Once it showed it keeps showing while transfers are open, whatever the
/// player's gold, VIP level or phone.
bool redPacketShown(const RedPacketFacts& facts);

/// Why a feedback text of `bytes` bytes is refused, or null when it may be sent.
const char* feedbackRefusal(std::size_t bytes);

/// The venues whose rooms start their own music: the ZJH venues and the friend room.
bool venuePlaysOwnMusic(int venueId);

}  // namespace settings
