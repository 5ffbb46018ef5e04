/*
 * Seals and opens short texts with AES-256-GCM, converts them to and from Base64, and reads or
 * makes the key file. The OpenSSL functions are reached through one table bound at run time, and
 * crypto() returns null unless the whole table is usable, so callers check it before use. seal and
 * open share one byte layout, nonce, cipher text, tag, and must change together. Failures come
 * back as empty results rather than exceptions.
 */
#include "engine/storage/Cipher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/platform/FileUtils.h"

namespace engine::cipher {

namespace {

// OpenSSL's GCM takes a 12-byte nonce by default, so neither seal nor open sets a length; another
// size would need that call in both.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

// libcrypto is opened at the store's first use (the saved password, read as the login starts), not with the library:
// the first frame does not need it. Without it nothing is sealed or opened, and the log says so once.
struct Crypto {
  Crypto() : library({"libcrypto.so.3"}) {
    library.bind(randBytes, "RAND_bytes");
    library.bind(encodeBlock, "EVP_EncodeBlock");
    library.bind(decodeBlock, "EVP_DecodeBlock");
    library.bind(contextNew, "EVP_CIPHER_CTX_new");
    library.bind(contextFree, "EVP_CIPHER_CTX_free");
    library.bind(contextControl, "EVP_CIPHER_CTX_ctrl");
    library.bind(aes256Gcm, "EVP_aes_256_gcm");
    library.bind(encryptInit, "EVP_EncryptInit_ex");
    library.bind(encryptUpdate, "EVP_EncryptUpdate");
    library.bind(encryptFinal, "EVP_EncryptFinal_ex");
    library.bind(decryptInit, "EVP_DecryptInit_ex");
    library.bind(decryptUpdate, "EVP_DecryptUpdate");
    library.bind(decryptFinal, "EVP_DecryptFinal_ex");
    if (!library.ok()) logf("no libcrypto (%s): the protected store keeps nothing", library.error().c_str());
  }
  SharedLibrary library;
  // The types come from the OpenSSL headers, so calls are checked by the compiler although the
  // addresses are found at run time. These null defaults are set before the constructor body binds
  // them.
  decltype(RAND_bytes)* randBytes = nullptr;
  decltype(EVP_EncodeBlock)* encodeBlock = nullptr;
  decltype(EVP_DecodeBlock)* decodeBlock = nullptr;
  decltype(EVP_CIPHER_CTX_new)* contextNew = nullptr;
  decltype(EVP_CIPHER_CTX_free)* contextFree = nullptr;
  decltype(EVP_CIPHER_CTX_ctrl)* contextControl = nullptr;
  decltype(EVP_aes_256_gcm)* aes256Gcm = nullptr;
  decltype(EVP_EncryptInit_ex)* encryptInit = nullptr;
  decltype(EVP_EncryptUpdate)* encryptUpdate = nullptr;
  decltype(EVP_EncryptFinal_ex)* encryptFinal = nullptr;
  decltype(EVP_DecryptInit_ex)* decryptInit = nullptr;
  decltype(EVP_DecryptUpdate)* decryptUpdate = nullptr;
  decltype(EVP_DecryptFinal_ex)* decryptFinal = nullptr;
};

/// The opened library, or null when it or one of its functions is missing.
const Crypto* crypto() {
  // Built once, on the first call; a failed opening is remembered too and not tried again in this
  // process.
  static const Crypto opened;
  return opened.library.ok() ? &opened : nullptr;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(EVP_CIPHER_CTX_free)*>;

const unsigned char* bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Reads exactly the key's size; a longer or shorter file is damaged.
std::optional<Key> readKey(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Key key{};
  std::uint8_t extra;
  ssize_t n = ::read(fd, key.data(), key.size());
  // The second read must report end of file: a 31-byte file fails the first test, a 33-byte file
  // the second.
  bool exact = n == static_cast<ssize_t>(key.size()) && ::read(fd, &extra, 1) == 0;
  struct stat info {};
  // Narrows a key file with wider permissions, such as 0644, to its owner; a failure here does not
  // reject the key.
  if (exact && ::fstat(fd, &info) == 0 && (info.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
  ::close(fd);
  if (!exact) {
    // explicit_bzero, unlike a plain memset, is not optimised away when the buffer is not read
    // again.
    explicit_bzero(key.data(), key.size());
    return std::nullopt;
  }
  return key;
}

// Publishes a new key with link(), which fails if another process made one first; then that one is used.
std::optional<Key> makeKey(const std::string& path, bool replace) {
  Key key{};
  const Crypto* lib = crypto();
  if (!lib || lib->randBytes(key.data(), static_cast<int>(key.size())) != 1) {
    logLine("no random bytes for the protected store's key");
    return std::nullopt;
  }
  // A damaged file still occupies the path, so link() would fail with EEXIST and reading it back
  // would fail again; it has to be overwritten instead.
  if (replace) {
    if (!FileUtils::replaceFile(path, key, 0600)) return std::nullopt;
    return key;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // Made beside the final path because link() cannot cross file systems. mkstemp writes the chosen
  // name into this string, which link and unlink then use.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    logf("cannot make the key file %s: %s", path.c_str(), std::strerror(errno));
    return std::nullopt;
  }
  // All 32 bytes are written and synced before the link, so the final name never points to a
  // half-written key.
  bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                 ::fsync(fd) == 0;
  ::close(fd);
  bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
  // Saved before unlink, which may change errno.
  int linkErrno = errno;
  ::unlink(temporary.c_str());
  if (linked) return key;
  explicit_bzero(key.data(), key.size());
  if (written && linkErrno == EEXIST) return readKey(path);
  logf("cannot make the key file %s", path.c_str());
  return std::nullopt;
}

}  // namespace

std::string toBase64(std::string_view data) {
  const Crypto* lib = crypto();
  if (!lib) return {};
  // Four characters for every three bytes begun, plus the zero that EVP_EncodeBlock appends: 28
  // bytes need 4 * 10 + 1 = 41, and the resize below leaves 40.
  std::string text(4 * ((data.size() + 2) / 3) + 1, '\0');
  int length =
      lib->encodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes(data), static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
  const Crypto* lib = crypto();
  if (!lib || text.size() % 4 != 0) return std::nullopt;
  std::string data(text.size() / 4 * 3 + 1, '\0');
  int length =
      lib->decodeBlock(reinterpret_cast<unsigned char*>(data.data()), bytes(text), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // EVP_DecodeBlock counts the padding as zero bytes.
  std::size_t padding = 0;
  // "TWE=" decodes to a length of 3 with one padding sign, which leaves the 2 bytes "Ma". At most
  // two signs count, as Base64 has no more.
  for (auto it = text.rbegin(); it != text.rend() && *it == '=' && padding < 2; ++it) ++padding;
  data.resize(static_cast<std::size_t>(length) - padding);
  return data;
}

std::optional<std::string> seal(const Key& key, std::string_view plain, std::string_view context) {
  const Crypto* lib = crypto();
  if (!lib) return std::nullopt;
  // A 5-byte text takes 12 + 5 + 16 = 33 bytes here, and 44 characters once in Base64.
  std::string out(nonceSize + plain.size() + tagSize, '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(out.data());
  // GCM loses its protection if a nonce repeats under the same key, so each call draws a new one
  // and gives up when it cannot.
  if (lib->randBytes(nonce, nonceSize) != 1) return std::nullopt;
  Context ctx(lib->contextNew(), lib->contextFree);
  int length = 0;
  int last = 0;
  // The update with a null output feeds in the context, which the tag covers but the result does
  // not contain. The order is fixed: context, text, final, and only then the tag. GCM keeps the
  // text's length, so the tag lands right behind the cipher text.
  if (!ctx || lib->encryptInit(ctx.get(), lib->aes256Gcm(), nullptr, key.data(), nonce) != 1 ||
      lib->encryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) != 1 ||
      lib->encryptUpdate(ctx.get(), nonce + nonceSize, &length, bytes(plain), static_cast<int>(plain.size())) != 1 ||
      lib->encryptFinal(ctx.get(), nonce + nonceSize + length, &last) != 1 ||
      lib->contextControl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, nonce + nonceSize + plain.size()) != 1) {
    return std::nullopt;
  }
  return toBase64(out);
}

std::optional<std::string> open(const Key& key, std::string_view sealed, std::string_view context) {
  const Crypto* lib = crypto();
  auto data = fromBase64(sealed);
  // The sizes are unsigned, so anything under 28 bytes would wrap around in the subtraction below;
  // exactly 28 is a sealed empty text.
  if (!lib || !data || data->size() < nonceSize + tagSize) return std::nullopt;
  std::size_t plainSize = data->size() - nonceSize - tagSize;
  auto* nonce = reinterpret_cast<unsigned char*>(data->data());
  std::string plain(plainSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  Context ctx(lib->contextNew(), lib->contextFree);
  int length = 0;
  int last = 0;
  // Mirrors seal, with the tag handed over before the final call, because that call compares it.
  // Until it succeeds, the bytes in plain are unverified.
  bool good = ctx && lib->decryptInit(ctx.get(), lib->aes256Gcm(), nullptr, key.data(), nonce) == 1 &&
              lib->decryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) == 1 &&
              lib->decryptUpdate(ctx.get(), out, &length, nonce + nonceSize, static_cast<int>(plainSize)) == 1 &&
              lib->contextControl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, nonce + nonceSize + plainSize) == 1 &&
              lib->decryptFinal(ctx.get(), out + length, &last) == 1;
  // A wrong key, context or tag ends here; the unverified output is wiped and not returned.
  if (!good) {
    explicit_bzero(plain.data(), plain.size());
    return std::nullopt;
  }
  return plain;
}

std::optional<Key> loadOrMakeKey(const std::string& path) {
  if (auto key = readKey(path)) return key;
  // readKey gives the same empty result for a missing file and an unusable one. The difference
  // decides whether makeKey publishes with link() or overwrites.
  bool damaged = ::access(path.c_str(), F_OK) == 0;
  if (damaged) logf("the key file %s is damaged; values kept under it are lost", path.c_str());
  return makeKey(path, damaged);
}

}  // namespace engine::cipher
