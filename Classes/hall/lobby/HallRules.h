#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

/// The halls' small decisions, apart from what shows them.
namespace lobby {

/// The quit alert's text: a new guest is reminded of tomorrow's bonus; otherwise waiting tasks outrank unread
/// mail, which outranks the plain question.
std::string quitAlertText(bool newGuest, int unreadMail, int finishedTasks);

/// The week card (0) and month card (1) as the hall keeps them between visits.
struct CardPacks {
  int ownerUid = 0;  // whose values these are; 0 nobody's yet
  std::array<int, 2> bought{};
  std::array<int, 2> days{};
};
/// A card of the login reply: {`status`, `left_day`}.
struct CardReply {
  int status = 0;
  int leftDays = 0;
};
/// Takes the login reply's cards. A purchase made during this login raises the kept values, so a stale reply of
/// the same player never lowers them; another player's login starts from his own reply. Answers the badge's days:
/// the most days of an active card, 0 when none is active.
int takeCardReply(CardPacks& packs, int uid, const std::array<CardReply, 2>& reply);
/// The days shown after a purchase pushed with charge id 3 (week card) or 4 (month card); none for other ids.
std::optional<int> cardDaysAfterPurchase(int lastChargeId, int daysShown);

/// A text of the texts file with its first "%d" replaced by the number; the texts are data, never a format.
std::string withNumber(const std::string& text, int64_t number);

/// What a deep link asks of the hall, in the order it is done.
enum class DeepLinkAction { HundredBull, RedBlack, KaiChuan, NiuNiuQuickStart, ZjhQuickStart, FriendRoom };
struct DeepLink {
  std::vector<DeepLinkAction> actions;
  int inviteRoomId = 0;  // with `FriendRoom`
};
/// The actions of a deep link's "data" text (a JSON object); none when it is not one.
DeepLink parseDeepLink(const std::string& text);

/// The index of the rank entry shown at rank r: the first entry whose `no` is r, else the first entry.
int rankEntryIndex(engine::JsonView entries, int rank);

/// The index of the first package that is installed, or none.
std::optional<std::size_t> firstInstalled(const std::vector<std::string>& packages,
                                          const std::function<bool(const std::string&)>& installed);

}  // namespace lobby
