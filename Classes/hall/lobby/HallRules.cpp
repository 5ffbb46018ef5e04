/*
 * Works out the halls' texts, card days, links and list positions from what the caller passes in.
 * The functions keep no state between calls; `takeCardReply` alone changes an argument, the card
 * values its caller holds. Missing or unreadable input gives a plain fallback rather than an
 * error.
 */
#include "hall/lobby/HallRules.h"

#include <algorithm>
#include <cstdlib>

namespace lobby {

std::string quitAlertText(bool newGuest, int unreadMail, int finishedTasks) {
  if (newGuest) return "再次登陆游戏即可领取每日登陆奖励，是否退出游戏？";
  if (finishedTasks > 0) return "您有丰厚的任务奖励还未领取，是否退出游戏？";
  if (unreadMail > 0) return "您的邮箱有邮件未领取，是否退出游戏？";
  return "真的要退出游戏吗?";
}

int takeCardReply(CardPacks& packs, int uid, const std::array<CardReply, 2>& reply) {
  // Compared before the owner is overwritten on the next line; afterwards it would be true for
  // everyone.
  const bool samePlayer = packs.ownerUid == uid;
  packs.ownerUid = uid;
  int days = 0;
  for (std::size_t card = 0; card < 2; ++card) {
    // For the same player only a higher status replaces the kept pair. With status 1 and 30 days
    // kept, a reply of 0 and 0 changes nothing and the badge still gets 30.
    if (!samePlayer || packs.bought[card] < reply[card].status) {
      packs.bought[card] = reply[card].status;
      packs.days[card] = reply[card].leftDays;
    }
    if (packs.bought[card] > 0) days = std::max(days, packs.days[card]);
  }
  return days;
}

std::optional<int> cardDaysAfterPurchase(int lastChargeId, int daysShown) {
  constexpr int kWeekCardCharge = 3;
  constexpr int kMonthCardCharge = 4;
  constexpr int kWeek = 7;
  constexpr int kMonth = 30;
  if (lastChargeId == kWeekCardCharge) return daysShown <= kWeek ? kMonth : daysShown;
  if (lastChargeId == kMonthCardCharge) return daysShown > kWeek ? kMonth : kWeek;
  return std::nullopt;
}

std::string withNumber(const std::string& text, int64_t number) {
  const std::size_t at = text.find("%d");
  if (at == std::string::npos) return text;
  // Only the first mark is replaced: "%d of %d" with 5 becomes "5 of %d".
  return text.substr(0, at) + std::to_string(number) + text.substr(at + 2);
}

DeepLink parseDeepLink(const std::string& text) {
  DeepLink link;
  std::optional<Json::Value> parsed = engine::parseJson(text);
  if (!parsed) return link;
  engine::JsonView data(*parsed);
  constexpr std::pair<const char*, DeepLinkAction> kKeys[] = {
      {"brc", DeepLinkAction::HundredBull},    {"rbc", DeepLinkAction::RedBlack},
      {"tbc", DeepLinkAction::KaiChuan},       {"nnc", DeepLinkAction::NiuNiuQuickStart},
      {"zjhc", DeepLinkAction::ZjhQuickStart}, {"inviteRoomId", DeepLinkAction::FriendRoom},
  };
  // The table sets the order, not the text: with both `zjhc` and `brc` present, `HundredBull`
  // comes first.
  for (const auto& [key, action] : kKeys) {
    if (!data.has(key)) continue;
    link.actions.push_back(action);
    if (action == DeepLinkAction::FriendRoom) link.inviteRoomId = std::atoi(data[key].asString().c_str());
  }
  return link;
}

int rankEntryIndex(engine::JsonView entries, int rank) {
  for (unsigned i = 0; i < entries.size(); ++i) {
    if (entries[static_cast<int>(i)]["no"].asInt() == rank) return static_cast<int>(i);
  }
  // Also the answer for an empty list, so 0 does not prove that an entry exists.
  return 0;
}

std::optional<std::size_t> firstInstalled(const std::vector<std::string>& packages,
                                          const std::function<bool(const std::string&)>& installed) {
  for (std::size_t i = 0; i < packages.size(); ++i) {
    if (installed(packages[i])) return i;
  }
  return std::nullopt;
}

}  // namespace lobby
