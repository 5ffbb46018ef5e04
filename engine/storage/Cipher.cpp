#include "engine/storage/Cipher.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine::cipher {

namespace {

constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Reads exactly the key's size; a longer or shorter file is damaged.
std::optional<Key> readKey(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Key key{};
  std::uint8_t extra;
  ssize_t n = ::read(fd, key.data(), key.size());
  bool exact = n == static_cast<ssize_t>(key.size()) && ::read(fd, &extra, 1) == 0;
  struct stat info {};
  if (exact && ::fstat(fd, &info) == 0 && (info.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
  ::close(fd);
  if (!exact) {
    OPENSSL_cleanse(key.data(), key.size());
    return std::nullopt;
  }
  return key;
}

// Publishes a new key with link(), which fails if another process made one first; then that one is used.
std::optional<Key> makeKey(const std::string& path, bool replace) {
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
    logLine("no random bytes for the protected store's key");
    return std::nullopt;
  }
  if (replace) {
    if (!FileUtils::replaceFile(path, key, 0600)) return std::nullopt;
    return key;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    logf("cannot make the key file %s: %s", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                 ::fsync(fd) == 0;
  ::close(fd);
  bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
  int linkErrno = errno;
  ::unlink(temporary.c_str());
  if (linked) return key;
  OPENSSL_cleanse(key.data(), key.size());
  if (written && linkErrno == EEXIST) return readKey(path);
  logf("cannot make the key file %s", path.c_str());
  return std::nullopt;
}

}  // namespace

std::string toBase64(std::string_view data) {
  std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
  int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes(data), static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string data(text.size() / 4 * 3 + 1, '\0');
  int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(data.data()), bytes(text), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) ++padding;
  data.resize(static_cast<std::size_t>(length) - padding);
  return data;
}

std::optional<std::string> seal(const Key& key, std::string_view plain, std::string_view context) {
  std::string out(nonceSize + plain.size() + tagSize, '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(out.data());
  if (RAND_bytes(nonce, nonceSize) != 1) return std::nullopt;
  Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  int last = 0;
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) != 1 ||
      EVP_EncryptUpdate(ctx.get(), nonce + nonceSize, &length, bytes(plain), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), nonce + nonceSize + length, &last) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, nonce + nonceSize + plain.size()) != 1) {
    return std::nullopt;
  }
  return toBase64(out);
}

std::optional<std::string> open(const Key& key, std::string_view sealed, std::string_view context) {
  auto data = fromBase64(sealed);
  if (!data || data->size() < nonceSize + tagSize) return std::nullopt;
  std::size_t plainSize = data->size() - nonceSize - tagSize;
  auto* nonce = reinterpret_cast<unsigned char*>(data->data());
  std::string plain(plainSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  int last = 0;
  bool good = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), out, &length, nonce + nonceSize, static_cast<int>(plainSize)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, nonce + nonceSize + plainSize) == 1 &&
              EVP_DecryptFinal_ex(ctx.get(), out + length, &last) == 1;
  if (!good) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

std::optional<Key> loadOrMakeKey(const std::string& path) {
  if (auto key = readKey(path)) return key;
  bool damaged = ::access(path.c_str(), F_OK) == 0;
  if (damaged) logf("the key file %s is damaged; values kept under it are lost", path.c_str());
  return makeKey(path, damaged);
}

}  // namespace engine::cipher
