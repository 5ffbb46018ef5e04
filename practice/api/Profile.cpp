// The profile: nickname, sex and signature, and the look-up of another player.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice::actions {
namespace {

// The refusals the profile editor tells apart; it shows `alertStr`.
enum class ProfileRet { BadRequest = 301, BadName = 302, NameTaken = 303 };

constexpr int kMale = 1;
constexpr int kFemale = 2;

Json::Value profileRefusal(ProfileRet ret, const std::string& text) {
  Json::Value answer = reply(static_cast<Ret>(ret), text);
  answer["alertStr"] = text;
  return answer;
}

/// Characters of well-formed UTF-8 without control characters; null for anything else.
std::optional<size_t> characters(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (size == 0 || i + size > text.size() || lead < 0x20 || lead == 0x7f) return std::nullopt;
    for (size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return std::nullopt;
    }
    i += size;
  }
  return count;
}

Json::Value profileData(const Account& account, bool avatarChanged) {
  Json::Value data(Json::objectValue);
  data["name"] = account.name;
  data["sex"] = account.sex;
  data["ps"] = account.signature;
  data["avatar"] = account.avatar;
  data["money"] = Json::Int64(account.money);
  if (avatarChanged) data["avatar_flag"] = 1;
  return data;
}

}  // namespace

/// Saves nickname, sex and signature. Nicknames are unique; the first change of one is free and each later one costs
/// gold. The same call with nothing changed, as the client sends it after an avatar upload, reads the profile back.
Json::Value modifyInfo(const Call& call, Services& services) {
  const Json::Value& param = call.request.param;
  std::string name = readText(param, "name");
  std::string signature = readText(param, "ps");
  int64_t sex = readInt(param, "sex");
  auto nameLength = characters(name);
  auto signatureLength = characters(signature);
  if ((sex != kMale && sex != kFemale) || !signatureLength || *signatureLength > rules::kLongestSignature) {
    return profileRefusal(ProfileRet::BadRequest, "请求参数不对");
  }
  if (!nameLength || *nameLength == 0 || *nameLength > rules::kLongestName) {
    return profileRefusal(ProfileRet::BadName, "昵称长度为1到12个字");
  }
  auto account = services.accounts.find(call.uid);
  bool renamed = name != account->name;
  if (renamed && services.accounts.nameTaken(name, call.uid))
    return profileRefusal(ProfileRet::NameTaken, "昵称已经存在");
  if (renamed && services.accounts.counter(call.uid, "name_edit") > 0) {
    if (!services.wallet.pay(call.uid, rules::kNameChangePrice)) {
      return profileRefusal(ProfileRet::BadRequest,
                            "金币不足，再次修改昵称需要" + std::to_string(rules::kNameChangePrice) + "金币");
    }
    account = services.accounts.find(call.uid);
  }
  if (renamed) services.accounts.addToCounter(call.uid, "name_edit", 1);
  account->name = name;
  account->sex = static_cast<int>(sex);
  account->signature = signature;
  services.accounts.save(*account);
  // An upload is told once, in the read-back that follows it.
  int64_t unreported = services.accounts.counter(call.uid, "avatar_unreported");
  if (unreported != 0) services.accounts.addToCounter(call.uid, "avatar_unreported", -unreported);
  return reply(Ret::Ok, "保存成功", profileData(*account, unreported > 0));
}

/// Another player by the id the player typed: what the transfer screen shows of him.
Json::Value playerInfo(const Call& call, Services& services) {
  std::string typed = readText(call.request.param, "uid");
  char* end = nullptr;
  long uid = std::strtol(typed.c_str(), &end, 10);
  std::optional<Account> player;
  if (!typed.empty() && *end == '\0' && uid > 0 && uid <= INT32_MAX)
    player = services.accounts.find(static_cast<int>(uid));
  if (!player) return refused("该玩家不存在");
  Json::Value data(Json::objectValue);
  data["uid"] = player->uid;
  data["name"] = player->name;
  data["sex"] = player->sex;
  data["avatar"] = player->avatar;
  data["vlevel"] = player->vipLevel;
  data["ps"] = player->signature;
  return ok(data);
}

}  // namespace practice::actions
