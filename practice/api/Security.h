#pragma once

#include <json/value.h>

#include <optional>
#include <string>

#include "practice/api/Services.h"

namespace practice {

/// The result codes of the account-security actions; the client shows `desc` for each refusal.
enum class SecurityRet {
  Incomplete = 300,
  CodeExpired = 806,
  CodeUsed = 807,
  BadPhone = 808,
  PhoneTaken = 809,
  BadPassword = 810,
  AlreadyBound = 811,
  NotBound = 812,
  SamePhone = 813,
  BadType = 815,
  WrongCode = 816,
  UnknownPhone = 818,
  WrongPassword = 819,
};

Json::Value securityRefusal(SecurityRet ret);

/// A mobile number of China: eleven digits starting with 1.
bool isPhoneNumber(const std::string& text);
bool isPassword(const std::string& text);

/// Null when the code is the live one of the number (and uses it up), else the refusal to send.
std::optional<Json::Value> checkPhoneCode(Services& services, const std::string& phone, const std::string& code,
                                          Time now);

}  // namespace practice
