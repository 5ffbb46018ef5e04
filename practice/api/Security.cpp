// Account security: one action whose `type` picks the operation, phone codes, and binding a phone.
#include "practice/api/Security.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "practice/api/Actions.h"
#include "practice/api/Reply.h"
#include "practice/base/HouseRules.h"
#include "practice/base/Json.h"

namespace practice {
namespace {

struct RefusalText {
  SecurityRet ret;
  const char* text;
};

constexpr std::array kRefusalTexts = {
    RefusalText{SecurityRet::Incomplete, "请检查输入信息是否完整~"},
    RefusalText{SecurityRet::CodeExpired, "验证码已失效~"},
    RefusalText{SecurityRet::CodeUsed, "验证码已使用过~"},
    RefusalText{SecurityRet::BadPhone, "手机号码格式不正确~"},
    RefusalText{SecurityRet::PhoneTaken, "当前手机号已经被其他用户绑定过了~"},
    RefusalText{SecurityRet::BadPassword, "新密码格式不对，长度为6-16位，请重新输入~"},
    RefusalText{SecurityRet::AlreadyBound, "该手机号码已进行绑定，请进行账号切换~"},
    RefusalText{SecurityRet::NotBound, "该帐号未绑定手机号码~"},
    RefusalText{SecurityRet::SamePhone, "旧手机号和新手机号一样~"},
    RefusalText{SecurityRet::BadType, "类型非法~"},
    RefusalText{SecurityRet::WrongCode, "验证码错误~"},
    RefusalText{SecurityRet::UnknownPhone, "该手机号尚未绑定任何账户~"},
    RefusalText{SecurityRet::WrongPassword, "密码输入错误~"},
};

// The kinds of SignupCode: a code to a number the player typed, or to his bound phone.
constexpr int64_t kCodeToTypedNumber = 0;
constexpr int64_t kCodeToBoundPhone = 1;

std::string text(const Call& call, const char* name) { return readText(call.request.param, name); }

Json::Value bindWith(const Call& call, Services& services, bool setsPassword) {
  auto account = services.accounts.find(call.uid);
  std::string phone = text(call, "tel_no");
  std::string password = text(call, "passwd");
  if (!account->phone.empty()) return securityRefusal(SecurityRet::AlreadyBound);
  if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  if (setsPassword && !isPassword(password)) return securityRefusal(SecurityRet::BadPassword);
  if (services.accounts.findByPhone(phone)) return securityRefusal(SecurityRet::PhoneTaken);
  if (auto refusal = checkPhoneCode(services, phone, text(call, "code"), call.now)) return *refusal;
  account->phone = phone;
  services.accounts.save(*account);
  Json::Value data(Json::objectValue);
  data["tel_no"] = phone;
  if (setsPassword) {
    services.accounts.setPassword(call.uid, password);
    // The client saves what it is told here as the account's password.
    data["passwd"] = password;
  }
  return ok(data);
}

Json::Value provePhone(const Call& call, Services& services) {
  auto account = services.accounts.find(call.uid);
  if (account->phone.empty()) return securityRefusal(SecurityRet::NotBound);
  std::string code = text(call, "code");
  if (auto refusal = checkPhoneCode(services, account->phone, code, call.now)) return *refusal;
  services.phoneCodes.noteProof(call.uid, code, call.now);
  return ok(Json::Value(Json::objectValue));
}

Json::Value changePhone(const Call& call, Services& services) {
  auto account = services.accounts.find(call.uid);
  std::string phone = text(call, "tel_no");
  if (account->phone.empty()) return securityRefusal(SecurityRet::NotBound);
  if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  if (phone == account->phone) return securityRefusal(SecurityRet::SamePhone);
  if (services.accounts.findByPhone(phone)) return securityRefusal(SecurityRet::PhoneTaken);
  if (!services.phoneCodes.hasProof(call.uid, text(call, "old_code"), call.now)) {
    return securityRefusal(SecurityRet::WrongCode);
  }
  if (auto refusal = checkPhoneCode(services, phone, text(call, "code"), call.now)) return *refusal;
  services.phoneCodes.dropProof(call.uid);
  account->phone = phone;
  services.accounts.save(*account);
  Json::Value data(Json::objectValue);
  data["tel_no"] = phone;
  return ok(data);
}

Json::Value changePassword(const Call& call, Services& services) {
  std::string password = text(call, "passwd");
  if (!services.accounts.passwordMatches(call.uid, text(call, "old_passwd"))) {
    return securityRefusal(SecurityRet::WrongPassword);
  }
  if (!isPassword(password)) return securityRefusal(SecurityRet::BadPassword);
  services.accounts.setPassword(call.uid, password);
  Json::Value data(Json::objectValue);
  data["passwd"] = password;
  return ok(data);
}

/// A forgotten password: the account bound to the number gets a new one, whoever asks, once its code is shown.
Json::Value resetPassword(const Call& call, Services& services) {
  std::string phone = text(call, "tel_no");
  std::string password = text(call, "passwd");
  if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  auto owner = services.accounts.findByPhone(phone);
  if (!owner) return securityRefusal(SecurityRet::UnknownPhone);
  if (!isPassword(password)) return securityRefusal(SecurityRet::BadPassword);
  if (auto refusal = checkPhoneCode(services, phone, text(call, "code"), call.now)) return *refusal;
  services.accounts.setPassword(owner->uid, password);
  Json::Value data(Json::objectValue);
  data["account"] = owner->user;
  return ok(data);
}

/// Another account, named by its bound phone and password. With `is_confirm` "0" this only checks; confirmed, it
/// hands out that account's name and password for the client to log in with.
Json::Value switchAccount(const Call& call, Services& services) {
  std::string phone = text(call, "tel_no");
  std::string password = text(call, "passwd");
  if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  auto owner = services.accounts.findByPhone(phone);
  if (!owner) return securityRefusal(SecurityRet::UnknownPhone);
  if (!services.accounts.passwordMatches(owner->uid, password)) return securityRefusal(SecurityRet::WrongPassword);
  Json::Value data(Json::objectValue);
  if (hasMember(call.request.param, "is_confirm") && text(call, "is_confirm") == "0") return ok(data);
  data["account"] = owner->user;
  data["passwd"] = password;
  return ok(data);
}

/// Whether a number may be used: `is_bind` "1" asks that it is bound to an account (a password reset), else that it
/// is free (a new binding).
Json::Value verifyPhone(const Call& call, Services& services) {
  std::string phone = text(call, "tel_no");
  if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  bool bound = services.accounts.findByPhone(phone).has_value();
  if (text(call, "is_bind") == "1") {
    if (!bound) return securityRefusal(SecurityRet::UnknownPhone);
  } else if (bound) {
    return securityRefusal(SecurityRet::PhoneTaken);
  }
  return ok(Json::Value(Json::objectValue));
}

using Operation = Json::Value (*)(const Call&, Services&);

struct SecurityType {
  std::string_view type;
  Operation run;
};

Json::Value bindWithPassword(const Call& call, Services& services) { return bindWith(call, services, true); }

constexpr std::array kSecurityTypes = {
    SecurityType{"1", &bindWithPassword}, SecurityType{"2", &provePhone},    SecurityType{"3", &changePhone},
    SecurityType{"4", &changePassword},   SecurityType{"5", &resetPassword}, SecurityType{"6", &switchAccount},
    SecurityType{"7", &verifyPhone},
};

}  // namespace

Json::Value securityRefusal(SecurityRet ret) {
  for (const auto& entry : kRefusalTexts) {
    if (entry.ret == ret) return reply(static_cast<Ret>(ret), entry.text);
  }
  return reply(static_cast<Ret>(ret), "请求失败");
}

bool isPhoneNumber(const std::string& text) {
  return text.size() == 11 && text.front() == '1' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPassword(const std::string& text) {
  return text.size() >= rules::kShortestPassword && text.size() <= rules::kLongestPassword;
}

std::optional<Json::Value> checkPhoneCode(Services& services, const std::string& phone, const std::string& code,
                                          Time now) {
  switch (services.phoneCodes.use(phone, code, now)) {
    case PhoneCodes::Check::Ok: return std::nullopt;
    case PhoneCodes::Check::Expired: return securityRefusal(SecurityRet::CodeExpired);
    case PhoneCodes::Check::Used: return securityRefusal(SecurityRet::CodeUsed);
    case PhoneCodes::Check::Wrong: break;
  }
  return securityRefusal(SecurityRet::WrongCode);
}

namespace actions {

Json::Value accountSecurity(const Call& call, Services& services) {
  std::string type = readText(call.request.param, "type");
  for (const auto& entry : kSecurityTypes) {
    if (entry.type == type) return entry.run(call, services);
  }
  return securityRefusal(SecurityRet::BadType);
}

/// Sends a code to a typed number (`type` 0) or to the bound phone (`type` 1). The code goes to the console.
Json::Value phoneCode(const Call& call, Services& services) {
  int64_t kind = readInt(call.request.param, "type");
  std::string phone;
  if (kind == kCodeToTypedNumber) {
    phone = readText(call.request.param, "tel_no");
    if (!isPhoneNumber(phone)) return securityRefusal(SecurityRet::BadPhone);
  } else if (kind == kCodeToBoundPhone) {
    phone = services.accounts.find(call.uid)->phone;
    if (phone.empty()) return securityRefusal(SecurityRet::NotBound);
  } else {
    return securityRefusal(SecurityRet::BadType);
  }
  auto code = services.phoneCodes.issue(phone, call.now);
  if (!code) return refused("验证码发送太频繁，请一分钟后再试");
  services.console("SMS to " + phone + ": 您的验证码是 " + *code + "，5分钟内有效。");
  return reply(Ret::Ok, "验证码已发送");
}

/// Binds a phone with its code alone, keeping the password.
Json::Value bindPhone(const Call& call, Services& services) { return bindWith(call, services, false); }

}  // namespace actions
}  // namespace practice
