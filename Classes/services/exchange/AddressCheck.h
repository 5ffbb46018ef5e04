#pragma once

#include <string_view>

/// What the prize address form refuses before it sends anything; null when the address may be sent. QQ and e-mail
/// may be empty. Plain functions without an engine include.
namespace exchange {

struct Address {
  std::string_view consignee, phone, qq, address, email;
};

const char* addressRefusal(const Address& address);

}  // namespace exchange
