/*
 * Table test of the address check, which returns the text of the refusal or null when the address
 * may be sent.
 */
#include <gtest/gtest.h>

#include "services/exchange/AddressCheck.h"

namespace test {
namespace {

// The phone limits are tested on both sides: 8 and 14 digits pass, 7 and 15 are refused. An empty
// phone has its own text, and the third and fifth fields may stay empty.
TEST(PrizeAddress, NeedsAConsigneeAPhoneOfEightToFourteenBytesAndAnAddress) {
  struct Case {
    exchange::Address address;
    const char* refusal;
  };
  const Case cases[] = {
      {{"王小明", "13800138", "", "北京市朝阳区", ""}, nullptr},
      {{"王小明", "13800138000123", "12345", "北京市朝阳区", "a@b.cn"}, nullptr},
      {{"", "13800138000", "", "北京市朝阳区", ""}, "收货人姓名不能为空！"},
      {{"王小明", "", "", "北京市朝阳区", ""}, "手机号码不能为空！"},
      {{"王小明", "1380013", "", "北京市朝阳区", ""}, "请输入正确的手机号码！"},
      {{"王小明", "138001380001234", "", "北京市朝阳区", ""}, "请输入正确的手机号码！"},
      {{"王小明", "13800138000", "", "", ""}, "详细地址不能为空！"},
  };
  for (const Case& row : cases) {
    const char* refusal = exchange::addressRefusal(row.address);
    EXPECT_STREQ(refusal ? refusal : "", row.refusal ? row.refusal : "") << row.address.phone;
  }
}

}  // namespace
}  // namespace test
