#pragma once

#include <cstdint>
#include <string>

/// RFC 1321 digests as 32 lowercase hexadecimal characters.
class MD5 {
 public:
  /// The digest of `text` up to its first NUL byte.
  static void MD5Str(std::string text, std::string& out);
  /// The digest of the whole file; 0, or -1 (leaving `out`) when it cannot be opened.
  static int MD5Cal(std::string path, std::string& out);
  /// The same over the first `limit` bytes, or the whole file when it is shorter.
  static int MD5Cal(std::string path, long long limit, std::string& out);

  /// The running state of one digest.
  struct Context {
    uint32_t state[4];
    uint64_t bits;
    unsigned char buffer[64];
  };
  static void MD5Init(Context& context);
  static void MD5Update(Context& context, const unsigned char* data, std::size_t length);
  /// Ends the digest: 16 bytes.
  static void MD5Final(Context& context, unsigned char digest[16]);
  /// The compression step on one 64-byte block of 16 little-endian words.
  static void MD5Transform(unsigned int* state, const unsigned int* block);

  /// 16 bytes as lowercase hex.
  static std::string toHex(const unsigned char digest[16]);
};
