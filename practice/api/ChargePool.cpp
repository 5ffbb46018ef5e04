#include "practice/api/ChargePool.h"

#include <chrono>
#include <random>
#include <utility>
#include <vector>

namespace practice {
namespace {

// The pool takes 100 gold for each yuan paid, whatever the goods bought.
constexpr int64_t kPoolGoldPerYuan = 100;
constexpr auto kChinaOffset = std::chrono::hours(8);
constexpr auto kDrawHour = std::chrono::hours(22);

Time drawTime(int day) { return std::chrono::duration_cast<Time>(std::chrono::days(day) - kChinaOffset + kDrawHour); }

/// One payer of the day, drawn by the yuan each paid; the draw is the same however often it is made.
int drawPayer(const std::vector<std::pair<int, int64_t>>& paid, int64_t total, int day) {
  std::mt19937_64 random(static_cast<uint64_t>(day));
  int64_t ticket = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
  for (const auto& [uid, yuan] : paid) {
    if (ticket < yuan) return uid;
    ticket -= yuan;
  }
  return paid.back().first;
}

}  // namespace

void settleChargePool(Services& services, Time now) {
  const std::optional<Time> first = services.ledger.firstPayment();
  if (!first) return;
  const std::optional<int> last = services.ledger.lastDrawnDay();
  for (int day = last ? *last + 1 : chinaDay(*first); drawTime(day) <= now; ++day) {
    // A day's draw takes the payments since the draw before.
    const auto paid = services.ledger.paidBetween(drawTime(day - 1), drawTime(day));
    int64_t total = 0;
    for (const auto& entry : paid) total += entry.second;
    PoolDraw draw{day, 0, 0, drawTime(day)};
    if (total > 0) {
      draw.uid = drawPayer(paid, total, day);
      draw.gold = total * kPoolGoldPerYuan;
    }
    if (services.ledger.recordDraw(draw) && draw.uid != 0) services.wallet.credit(draw.uid, draw.gold);
  }
}

}  // namespace practice
