#include "hall/settings/SettingRules.h"

#include "core/model/RoomIds.h"

namespace settings {
namespace {

// Eight Chinese characters at the least, and no more than the field holds.
constexpr std::size_t kShortestFeedback = 24;
constexpr std::size_t kLongestFeedback = 200;

constexpr int kFirstZjhVenue = 5;
constexpr int kLastZjhVenue = 8;

constexpr int kNoPhoneNeeded = 0;
constexpr int kPhoneNeeded = 1;

bool phoneRuleMet(int rule, bool phoneBound) { return rule == kNoPhoneNeeded || (rule == kPhoneNeeded && phoneBound); }

}  // namespace

bool redPacketShown(const RedPacketFacts& facts) {
  bool allowed = facts.shownBefore || (facts.gold >= facts.leastGold && facts.vipLevel >= facts.leastVip &&
                                       phoneRuleMet(facts.phoneRule, facts.phoneBound));
  return facts.giveOpen == 1 && allowed;
}

const char* feedbackRefusal(std::size_t bytes) {
  if (bytes < kShortestFeedback) return "不得少于8个中文字符";
  if (bytes > kLongestFeedback) return "不得多于200个字符";
  return nullptr;
}

bool venuePlaysOwnMusic(int venueId) {
  return (venueId >= kFirstZjhVenue && venueId <= kLastZjhVenue) || venueId == kFriendRoomVenue;
}

}  // namespace settings
