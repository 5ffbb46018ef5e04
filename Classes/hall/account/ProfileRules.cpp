#include "hall/account/ProfileRules.h"

namespace profile {
namespace {

constexpr int kShortestNickname = 5;
constexpr int kLongestNickname = 12;
constexpr int kLongestSignature = 50;
constexpr int kShortToast = 1;
constexpr int kLongToast = 2;

/// Puts the arguments in the places of the format's "%s", in order; nothing else in it is read as a format.
std::string fill(const std::string& format, const std::string& first, const std::string& second) {
  std::string text;
  const std::string* next[] = {&first, &second};
  std::size_t used = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && used < 2) {
      text += *next[used++];
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace

std::optional<Refusal> editRefusal(const std::string& nickname, const std::string& signature,
                                   const TextChecks& checks) {
  int nicknameLength = checks.length(nickname);
  if (nicknameLength < kShortestNickname) return Refusal{"昵称必须大于4个字符", kShortToast};
  if (checks.sensitive(nickname)) return Refusal{"昵称中不能包含敏感词汇", kShortToast};
  if (nicknameLength > kLongestNickname) return Refusal{"昵称不能大于12个字符", kShortToast};
  if (checks.shielded(nickname)) return Refusal{"昵称不允许带禁用词", kShortToast};
  if (checks.shielded(signature) || checks.sensitive(signature)) return Refusal{"签名不允许带禁用词", kShortToast};
  if (checks.length(signature) > kLongestSignature) return Refusal{"签名不允许超过50个字符", kLongToast};
  return std::nullopt;
}

std::string winRateText(int won, int played, const std::string& winFailFormat) {
  std::string rate = played == 0 ? "0" : std::to_string(static_cast<long long>(won) * 100 / played);
  return rate + "%(" + fill(winFailFormat, std::to_string(won), std::to_string(played - won)) + ")";
}

}  // namespace profile
