// The bank (safe) and gifts of gold between players.
#include <chrono>
#include <cstdint>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice::actions {
namespace {

// The refusals of the bank and the transfers. 302 and 303 mean one thing to the bank and another to a transfer.
enum class MoneyRet {
  BadAmount = 300,
  ShortOfGold = 301,
  OverCapacity = 302,  // the bank
  BankShort = 303,     // the bank
  VipTooLow = 302,     // a transfer
  NoSuchPlayer = 303,  // a transfer
  AtTheTable = 401,
};

constexpr int kTransferLogRows = 50;

Json::Value moneyRefusal(MoneyRet ret, const char* text) { return reply(static_cast<Ret>(ret), text); }

int64_t bankCapacity(int vipLevel) {
  return vipLevel >= 1 && vipLevel <= rules::kMaxVip ? rules::kBankCapacity[vipLevel - 1] : 0;
}

}  // namespace

/// "save" moves gold into the bank, up to what the player's VIP level lets it hold; "take" takes it out. A player at
/// a table may take but not save, so that what he has staked stays on the table.
Json::Value bank(const Call& call, Services& services) {
  const Json::Value& param = call.request.param;
  std::string type = readText(param, "type");
  int64_t amount = readInt(param, "money");
  if (amount <= 0 || (type != "save" && type != "take")) return moneyRefusal(MoneyRet::BadAmount, "请输入正确的金额");
  auto account = services.accounts.find(call.uid);
  if (type == "save") {
    if (readInt(param, "is_inroom") != 0) return moneyRefusal(MoneyRet::AtTheTable, "游戏中不能存入保险箱");
    int64_t capacity = bankCapacity(account->vipLevel);
    if (capacity != rules::kUnlimitedBank && amount > capacity - account->bank) {
      return moneyRefusal(MoneyRet::OverCapacity, "保险箱容量不足，提升VIP等级可以扩大容量");
    }
    if (!services.wallet.deposit(call.uid, amount)) return moneyRefusal(MoneyRet::ShortOfGold, "您的金币不足");
  } else if (!services.wallet.withdraw(call.uid, amount)) {
    return moneyRefusal(MoneyRet::BankShort, "保险箱里的金币不足");
  }
  account = services.accounts.find(call.uid);
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(account->money);
  data["bank"] = Json::Int64(account->bank);
  return reply(Ret::Ok, type == "save" ? "存入成功" : "取出成功", data);
}

/// A red packet: the other player receives the whole amount, and the sender pays the hall's fee on top. Sending
/// takes a VIP level of its own.
Json::Value moneyTransfer(const Call& call, Services& services) {
  int64_t target = readInt(call.request.param, "touid");
  int64_t amount = readInt(call.request.param, "money");
  auto sender = services.accounts.find(call.uid);
  if (sender->vipLevel < rules::kRedPacketVipLevel) return moneyRefusal(MoneyRet::VipTooLow, "VIP等级不够");
  if (target == call.uid || target <= 0 || target > INT32_MAX || !services.accounts.find(static_cast<int>(target))) {
    return moneyRefusal(MoneyRet::NoSuchPlayer, "没有找到该玩家");
  }
  if (amount <= 0) return moneyRefusal(MoneyRet::BadAmount, "请输入正确的金额");
  int64_t fee = amount / 100 * rules::kTransferFeePercent + amount % 100 * rules::kTransferFeePercent / 100;
  if (amount > INT64_MAX - fee || !services.wallet.pay(call.uid, amount + fee)) {
    return moneyRefusal(MoneyRet::ShortOfGold, "您的金币不足");
  }
  services.wallet.credit(static_cast<int>(target), amount);
  services.ledger.recordTransfer({call.uid, static_cast<int>(target), amount, call.now});
  Json::Value data(Json::objectValue);
  data["money"] = Json::Int64(services.wallet.gold(call.uid));
  data["tip"] = "红包已送出，对方收到" + std::to_string(amount) + "金币，手续费" + std::to_string(fee) + "金币";
  return reply(Ret::Ok, "赠送成功", data);
}

/// The player's transfers, sent and received, newest first.
Json::Value transferLog(const Call& call, Services& services) {
  Json::Value rows(Json::arrayValue);
  for (const Transfer& transfer : services.ledger.transfersOf(call.uid, kTransferLogRows)) {
    auto receiver = services.accounts.find(transfer.to);
    Json::Value row(Json::objectValue);
    row["money"] = Json::Int64(transfer.amount);
    row["uid_to"] = transfer.to;
    row["uid_by"] = transfer.from;
    row["name_to"] = receiver ? receiver->name : "";
    row["create_time"] = Json::Int64(std::chrono::duration_cast<std::chrono::seconds>(transfer.at).count());
    rows.append(row);
  }
  return ok(rows);
}

}  // namespace practice::actions
