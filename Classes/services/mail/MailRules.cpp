/*
 * Turns the raw fields of a mail into what the mail box shows, keeping no state between calls.
 */
#include "services/mail/MailRules.h"

#include <ctime>

namespace mail {
namespace {

constexpr int kLongText = 100;
enum AlertFrame : int { kMiddleFrame = 1, kTallFrame = 2 };
enum RewardKind : int { kDiamonds = 1, kCoins = 3, kVipExperience = 8 };

}  // namespace

int alertFrameFor(int displayLength) { return displayLength > kLongText ? kTallFrame : kMiddleFrame; }

RowLook rowLookFor(int status, int hasAttach) {
  // Status is tested first, so a read mail gets no button even when it has an attachment.
  if (status != 0) return {};
  if (hasAttach > 0) return {true, "nn_comm_yellow_big.png", "领取"};
  return {true, "nn_comm_blue_btn.png", "查看"};
}

std::string mailDate(int64_t unixSeconds) {
  std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // A four-digit year gives ten characters and the closing null, as in 2024-03-07.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

Claim claimOf(engine::JsonView attach) {
  Claim claim;
  // Gold stays out of the list: money 500 with coin 3 gives gold 500 and one reward, the coins.
  if (const int diamonds = attach["rmb"].asInt(); diamonds > 0) claim.rewards.push_back({kDiamonds, diamonds});
  if (const int64_t gold = attach["money"].asInt64(); gold > 0) claim.gold = gold;
  if (const int coins = attach["coin"].asInt(); coins > 0) claim.rewards.push_back({kCoins, coins});
  if (const int experience = attach["vexp"].asInt(); experience > 0)
    claim.rewards.push_back({kVipExperience, experience});
  return claim;
}

}  // namespace mail
