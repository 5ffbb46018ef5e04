/*
 * Hashes, random texts and a comparison, built on OpenSSL. Binary results leave through hex(), two
 * digits per byte, and both random text makers draw from randomBytes(), which throws rather than
 * hand out bytes that were never filled.
 */
#include "practice/base/Digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace practice {
namespace {

// Hashes carry no round count, so after a change here the same password and salt no longer give
// the stored hash.
constexpr int kPasswordRounds = 20'000;

std::string hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: byte 0xAF becomes "af".
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 15];
  }
  return text;
}

std::vector<unsigned char> randomBytes(int count) {
  std::vector<unsigned char> bytes(count);
  if (RAND_bytes(bytes.data(), count) != 1) throw std::runtime_error("the system has no random bytes to give");
  return bytes;
}

}  // namespace

std::string md5Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr);
  return hex(digest.data(), size);
}

std::string randomHex(int bytes) {
  auto random = randomBytes(bytes);
  return hex(random.data(), random.size());
}

std::string randomWord(int length) {
  static constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz23456789";  // no l, o, 0 or 1 to misread
  std::string word;
  // The alphabet has 32 characters and 256 is a multiple of 32, so the remainder favours none; an
  // alphabet of 33 would.
  for (unsigned char byte : randomBytes(length)) word += kLetters[byte % kLetters.size()];
  return word;
}

std::string passwordHash(std::string_view password, std::string_view salt) {
  std::array<unsigned char, 32> derived{};
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kPasswordRounds,
                    EVP_sha256(), derived.size(), derived.data());
  return hex(derived.data(), derived.size());
}

bool sameText(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace practice
