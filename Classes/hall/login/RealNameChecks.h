#pragma once

#include <string>

/// The checks of the real-name form, made on the device: nothing is sent to a server.
namespace login {

/// Identity-card numbers of 15 digits, or of 18 whose last character is a digit or an upper-case X.
inline constexpr const char* kIdCardPattern =
    "^[1-9][0-9]{7}((0[0-9])|(1[0-2]))(([0|1|2][0-9])|3[0-1])[0-9]{3}$|"
    "^[1-9][0-9]{5}[1-9][0-9]{3}((0[0-9])|(1[0-2]))(([0|1|2][0-9])|3[0-1])[0-9]{3}([0-9]|X)$";
/// Mobile numbers of 11 digits that begin with 13, 15, 17 or 18.
inline constexpr const char* kMobilePattern = "^((13[0-9])|(15[0-9])|(17[0-9])|(18[0-9]))[0-9]{8}$";

/// True when the whole text matches the POSIX extended pattern; false too when the pattern does not compile.
bool matchesPattern(const std::string& text, const char* pattern);

}  // namespace login
