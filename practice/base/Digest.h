#pragma once

#include <string>
#include <string_view>

namespace practice {

/// MD5 as 32 lowercase hex digits: what the client's signatures are made of.
std::string md5Hex(std::string_view text);

/// `bytes` random bytes from the system's generator as lowercase hex. Session keys and salts come from here, never
/// from the seeded generator of the games.
std::string randomHex(int bytes);

/// A text of `length` small letters and digits from the system's generator: new guests' passwords.
std::string randomWord(int length);

/// The stored form of a password: PBKDF2-HMAC-SHA256 over the salt, as hex.
std::string passwordHash(std::string_view password, std::string_view salt);

/// Compares two texts in time that does not depend on where they differ.
bool sameText(std::string_view a, std::string_view b);

}  // namespace practice
