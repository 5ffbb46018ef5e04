/*
 * Tests the required fields in form order and returns the message for the first that fails, so the
 * form shows one complaint at a time.
 */
#include "services/exchange/AddressCheck.h"

namespace exchange {

namespace {
constexpr size_t kShortestPhone = 8, kLongestPhone = 14;  // bytes
}

const char* addressRefusal(const Address& address) {
  if (address.consignee.empty()) return "收货人姓名不能为空！";
  if (address.phone.empty()) return "手机号码不能为空！";
  if (address.phone.size() < kShortestPhone || address.phone.size() > kLongestPhone) return "请输入正确的手机号码！";
  if (address.address.empty()) return "详细地址不能为空！";
  return nullptr;
}

}  // namespace exchange
