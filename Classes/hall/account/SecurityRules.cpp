/*
 * Checks what the user typed before it is sent, and turns server codes into texts. Each check runs
 * its tests in a fixed order and returns at the first failure, so a caller has one toast to show;
 * null means that all tests passed. The functions keep no state and get their input as arguments.
 */
#include "hall/account/SecurityRules.h"

#include <array>

namespace security {
namespace {

/// At least `least` and at most `most` bytes.
bool within(const std::string& text, std::size_t least, std::size_t most) {
  // Both ends are included. Bytes are not characters: two Chinese characters in UTF-8 make 6
  // bytes, enough for a password's lower limit.
  return text.size() >= least && text.size() <= most;
}

// The limits belong to single forms, but kCodePhoneBytes reaches three checks: resetRefusal() and
// newPhoneCodeRefusal() go through resetCodeRefusal().
constexpr std::size_t kBindPhoneBytes = 12;
constexpr std::size_t kCodePhoneBytes = 14;
constexpr std::size_t kNewPhoneBytes = 13;
constexpr std::size_t kNewCodeBytes = 13;
constexpr std::size_t kSwitchPhoneLeast = 6;
constexpr std::size_t kSwitchPhoneMost = 14;
constexpr std::size_t kPasswordLeast = 6;
constexpr std::size_t kPasswordMost = 16;

bool passwordBytes(const std::string& password) { return within(password, kPasswordLeast, kPasswordMost); }

struct ResultText {
  int code;
  const char* text;
};
constexpr std::array kResultTexts = {
    ResultText{300, "请检查输入信息是否完整~"},
    ResultText{806, "验证码已失效~"},
    ResultText{807, "验证码已使用过~"},
    ResultText{808, "手机号码格式不正确~"},
    ResultText{809, "当前手机号已经被其他用户绑定过了~"},
    ResultText{810, "新密码格式不对，长度为6-16位，请重新输入~"},
    ResultText{811, "该手机号码已进行绑定，请进行账号切换~"},
    ResultText{812, "该帐号未绑定手机号码~"},
    ResultText{813, "旧手机号和新手机号一样~"},
    ResultText{814, "原手机号输入有误,请重新输入~"},
    ResultText{815, "类型非法~"},
    ResultText{816, "验证码错误~"},
    ResultText{817, "该账号并不存在~"},
    ResultText{818, "该手机号尚未绑定任何账户~"},
    ResultText{819, "密码输入错误~"},
};

}  // namespace

const char* bindRefusal(const std::string& phone, const std::string& password, int passwordLength,
                        const std::string& code, bool phoneOnly) {
  if (!within(phone, 1, kBindPhoneBytes)) return "请输入正确的手机号码";
  // Asking for a code needs the number alone, so the form's other fields may still be empty here.
  if (phoneOnly) return nullptr;
  // The length comes from the caller, so an empty password is refused whatever passwordLength
  // says.
  if (password.empty() || passwordLength < static_cast<int>(kPasswordLeast) ||
      passwordLength > static_cast<int>(kPasswordMost))
    return "新密码格式不对，长度为6-16位，请重新输入";
  if (code.empty()) return "验证码不能为空";
  return nullptr;
}

const char* passwordChangeRefusal(const std::string& oldPassword, const std::string& newPassword) {
  if (!passwordBytes(oldPassword)) return "请输入正确的原始密码~";
  if (!passwordBytes(newPassword)) return "请输入符合要求的新密码~";
  // Reached only with two passwords of valid length: "abc123" given twice passes both tests above
  // and is refused here.
  if (oldPassword == newPassword) return "新旧密码输入相同哦，请重新输入新密码~";
  return nullptr;
}

const char* switchRefusal(const std::string& phone, const std::string& password, const std::string& boundPhone) {
  if (!within(phone, kSwitchPhoneLeast, kSwitchPhoneMost)) return "请输入正确的手机号码~";
  if (!passwordBytes(password)) return "请输入正确的密码~";
  if (phone == boundPhone) return "该手机号已经登录本设备，不需要重新登录~";
  return nullptr;
}

const char* resetCodeRefusal(const std::string& phone) {
  return within(phone, 1, kCodePhoneBytes) ? nullptr : "请输入正确的手机号码";
}

const char* resetRefusal(const std::string& phone, const std::string& code, const std::string& password) {
  if (const char* refusal = resetCodeRefusal(phone)) return refusal;
  if (code.empty()) return "请输入验证码";
  if (!passwordBytes(password)) return "请输入有效格式的密码";
  return nullptr;
}

const char* newPhoneCodeRefusal(const std::string& phone, const std::string& boundPhone) {
  if (const char* refusal = resetCodeRefusal(phone)) return refusal;
  if (phone == boundPhone) return "该手机号与当前绑定手机号一致~";
  return nullptr;
}

const char* newPhoneRefusal(const std::string& phone, const std::string& code) {
  if (!within(phone, 1, kNewPhoneBytes)) return "请输入正确的手机号码~";
  if (!within(code, 1, kNewCodeBytes)) return "请输入完整的验证码~";
  return nullptr;
}

// Searches the table from the top: 816 gives the wrong-code text, while 906 has no entry and gives
// null, so callers must test the result.
const char* resultText(int code) {
  for (const auto& entry : kResultTexts) {
    if (entry.code == code) return entry.text;
  }
  return nullptr;
}

}  // namespace security
