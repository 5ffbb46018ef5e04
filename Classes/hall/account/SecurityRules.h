#pragma once

#include <string>

/// The input checks of the account-security page and its two dialogs, and the texts of the server's refusals.
/// Each check gives the toast of the first thing wrong, or null when the input may be sent. Lengths are byte
/// lengths, but for the binding password, whose length the platform measures.
namespace security {

/// The binding form; with `phoneOnly` the number alone, before a code is asked for.
const char* bindRefusal(const std::string& phone, const std::string& password, int passwordLength,
                        const std::string& code, bool phoneOnly);
const char* passwordChangeRefusal(const std::string& oldPassword, const std::string& newPassword);
/// Another account's phone and password, on a device whose bound phone is `boundPhone`.
const char* switchRefusal(const std::string& phone, const std::string& password, const std::string& boundPhone);

/// The reset dialog: the number a code goes to, then the whole form.
const char* resetCodeRefusal(const std::string& phone);
const char* resetRefusal(const std::string& phone, const std::string& code, const std::string& password);

/// The change of the bound phone: the new number a code goes to, then the form.
const char* newPhoneCodeRefusal(const std::string& phone, const std::string& boundPhone);
const char* newPhoneRefusal(const std::string& phone, const std::string& code);

/// The text of a server's refusal code, or null for a code without one.
const char* resultText(int code);

}  // namespace security
