/*
 * Orders goods, works out their rates and sends a purchase down one of two ways. buyGoods looks at
 * the entry's "p_type": money goes to the model's purchase, diamonds to exchangeWithDiamonds,
 * which polls for the reply and lets takeExchangeReply credit it. The new VIP level lands in the
 * model, where ShownVip::update notices it at its next check.
 */
#include "services/shop/GoodsRows.h"

#include <algorithm>
#include <cstdio>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/ReplyCodes.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/RequestCatalogue.h"
#include "services/common/CachedReplies.h"

namespace services {

namespace {
constexpr int kVipListRequest = 1083;
constexpr int kAlertFontSize = 28;
constexpr int kToastSeconds = 1;
constexpr float kExchangePollSeconds = 0.1f;
}  // namespace

// Gives indices and not entries, so that a row can remember where its entry stands in the unsorted
// list. Sorts of 30, 10 and 10 give 1, 2, 0. Anything but an array gives an empty order.
std::vector<int> displayOrder(engine::JsonView list) {
  std::vector<int> order(list.isArray() ? list.size() : 0);
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return list[a]["sort"].asInt64() < list[b]["sort"].asInt64(); });
  return order;
}

std::optional<int64_t> perUnit(int64_t value, int64_t price) {
  if (price <= 0) return std::nullopt;
  // Whole units only: 1000 for a price of 30 gives 33.
  return value / price;
}

// The format must hold exactly one %lld. A text longer than 63 bytes is cut.
std::string rateText(const char* format, int64_t value, int64_t price) {
  std::optional<int64_t> rate = perUnit(value, price);
  if (!rate) return {};
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<long long>(*rate));
  return text;
}

void exchangeWithDiamonds(engine::Node* owner, engine::JsonView entry, engine::Callback<void(int)> onShort) {
  // A purse that just matches the price is enough.
  if (RQ_ZJHModel::getInstance()->rmb < entry["price"].asInt64()) {
    if (RQ_CommAlert* alert = RQ_CommAlert::start(RQ_CommAlert::kSmall, RQ_CommAlert::kTip)) {
      alert->setContent("您的钻石不足，是否马上购买钻石?", kAlertFontSize);
      alert->setResultCallback(std::move(onShort));
    }
    return;
  }
  CCHttpAgent::getInstance()->doExchangeMoney(entry["id"].asInt());
  kit::SlotPoller* poller = kit::SlotPoller::start(
      owner, requests::kExchangeMoney.code,
      kit::SlotPoller::Done(owner, [](engine::Node*, const CCHttpPacket& reply) { takeExchangeReply(reply); }),
      kit::Busy::Keep);
  if (poller) poller->every(kExchangePollSeconds);
}

// False covers both a purse that was too short and an exchange that is under way, so it must not
// be read as a failure.
bool buyGoods(engine::Node* owner, engine::JsonView entry, engine::Callback<void(int)> onShort) {
  if (entry["p_type"].asInt() != kPaidWithMoney) {
    exchangeWithDiamonds(owner, entry, std::move(onShort));
    return false;
  }
  RQ_ZJHModel::getInstance()->requestNormalCZ(entry["id"].asString(), entry["price"].asInt());
  return true;
}

void takeExchangeReply(const CCHttpPacket& reply) {
  engine::JsonView answer(reply.respValue);
  if (reply.status != kSlotParsed || answer["ret"].asInt() != kRetOk) return;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->money = answer["data"]["money"].asInt64();
  model->rmb = answer["data"]["rmb"].asInt();
  model->vlevel = answer["data"]["vlevel"].asInt();
  MyToast::show("恭喜兑换成功~", kToastSeconds);
}

// The list starts at level 1, so level 1 reads entry 0.
int vipTotalExp(int level) { return cachedData(kVipListRequest)["vexp"][level - 1].asInt(); }

bool ShownVip::update() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  // The pair starts at 0 and 0, so the first call is false for a player who has neither experience
  // nor level. A strip that must be drawn once cannot rely on this result.
  if (model->vipExp == experience && model->vlevel == level) return false;
  experience = model->vipExp;
  level = model->vlevel;
  return true;
}

std::string vipTip(int level, int need, int maxVip) {
  // Below the top, level 3 with a need of 120 asks for 120 RMB to reach VIP4.
  if (level == maxVip) return "恭喜您，已成功达到满级！";
  char text[160];
  std::snprintf(text, sizeof text, "再充值%dRMB即可升级为VIP%d,享受更多的特权和实惠", need, level + 1);
  return text;
}

}  // namespace services
