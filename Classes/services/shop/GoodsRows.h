#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Json.h"

class CCHttpPacket;

namespace engine {
class Node;
}

/// What the shop's pages and the quick buy share: the order of a goods list, the rate texts, the purchase of gold
/// goods with diamonds, and the VIP progress read from the VIP list.
namespace services {

/// A goods entry's "p_type": 0 is paid with real money, anything else with diamonds.
constexpr int kPaidWithMoney = 0;

/// The indices of the list's entries by ascending "sort"; equal sorts keep their order.
std::vector<int> displayOrder(engine::JsonView list);
/// How much one unit of the price buys; none for a price that is not positive, which shows no rate.
std::optional<int64_t> perUnit(int64_t value, int64_t price);
/// The rate text: `format` with the amount per unit, or "" when there is no rate.
std::string rateText(const char* format, int64_t value, int64_t price);

/// Buys gold goods with diamonds on behalf of `owner`: with too few diamonds the alert offers to buy some and
/// reports to `onShort`; otherwise the exchange is sent and its reply, polled by the owner, credits the player. A
/// refused or failed exchange changes nothing and says nothing.
void exchangeWithDiamonds(engine::Node* owner, engine::JsonView entry, engine::Callback<void(int)> onShort);
/// Buys a goods entry the way its row is paid: with diamonds as above, or with real money through the model's
/// purchase. True when a purchase with money was started.
bool buyGoods(engine::Node* owner, engine::JsonView entry, engine::Callback<void(int)> onShort);
/// The exchange's reply: on success the player's gold, diamonds and VIP level as the server has them, and a toast.
void takeExchangeReply(const CCHttpPacket& reply);

/// The VIP experience needed for a level, from the VIP list; 0 when the list has none.
int vipTotalExp(int level);
/// The VIP experience and level that a strip last showed.
struct ShownVip {
  int experience = 0;
  int level = 0;
  /// Takes the model's pair; true when it differs from the one shown.
  bool update();
  /// What is left to pay for the next level.
  int need() const { return vipTotalExp(level + 1) - experience; }
};

/// The VIP strip's tip: what is left to pay for the next level, or that the top level is reached.
std::string vipTip(int level, int need, int maxVip);

}  // namespace services
