/*
 * Computes MD5 digests of texts and files as a stream: a context is initialised, fed runs of bytes
 * and then finished, in that order. The update step gathers bytes in a 64-byte buffer and passes
 * each full block to the transform, which folds it into the four state words. Every text or file
 * digest runs on a local context.
 */
#include "core/util/MD5.h"

#include <cstring>
#include <fstream>

namespace {

constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};
constexpr int kShifts[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                             14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                             4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// `shift` must lie between 1 and 31, as a shift by 32 is undefined for a 32-bit value; the entries
// of `kShifts` run from 4 to 23.
uint32_t rotateLeft(uint32_t value, int shift) { return (value << shift) | (value >> (32 - shift)); }

void decodeBlock(const unsigned char* bytes, unsigned int words[16]) {
  for (int n = 0; n < 16; ++n) {
    // Widened to unsigned first, since a byte of 0x80 or more moved up 24 bits would not fit a
    // signed int.
    words[n] = static_cast<uint32_t>(bytes[4 * n]) | static_cast<uint32_t>(bytes[4 * n + 1]) << 8 |
               static_cast<uint32_t>(bytes[4 * n + 2]) << 16 | static_cast<uint32_t>(bytes[4 * n + 3]) << 24;
  }
}

// A negative `limit` reads to the end of the file; 0 reads nothing and gives the digest of no
// bytes. With 5000 the reads ask for 4096 and then 904 bytes.
int digestFile(const std::string& path, long long limit, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  MD5::Context context;
  MD5::MD5Init(context);
  char block[4096];
  long long left = limit;
  while (left != 0 && in) {
    std::streamsize want = sizeof block;
    if (left > 0 && left < want) want = static_cast<std::streamsize>(left);
    in.read(block, want);
    std::streamsize got = in.gcount();
    if (got <= 0) break;
    MD5::MD5Update(context, reinterpret_cast<unsigned char*>(block), static_cast<std::size_t>(got));
    if (left > 0) left -= got;
  }
  unsigned char digest[16];
  MD5::MD5Final(context, digest);
  out = MD5::toHex(digest);
  return 0;
}

}  // namespace

void MD5::MD5Transform(unsigned int* state, const unsigned int* block) {
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  // Each run of 16 steps uses all 16 words once, in an order of its own: step 16 takes word 1,
  // step 17 word 6, step 32 word 5.
  for (int n = 0; n < 64; ++n) {
    uint32_t f;
    int word;
    if (n < 16) {
      f = (b & c) | (~b & d);
      word = n;
    } else if (n < 32) {
      f = (d & b) | (~d & c);
      word = (5 * n + 1) % 16;
    } else if (n < 48) {
      f = b ^ c ^ d;
      word = (3 * n + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      word = (7 * n) % 16;
    }
    // `a` is overwritten last, because the sum still needs its old value; `next` holds the old `d`
    // until then.
    uint32_t next = d;
    d = c;
    c = b;
    b = b + rotateLeft(a + f + kSines[n] + block[word], kShifts[n]);
    a = next;
  }
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

void MD5::MD5Init(Context& context) {
  context.state[0] = 0x67452301;
  context.state[1] = 0xefcdab89;
  context.state[2] = 0x98badcfe;
  context.state[3] = 0x10325476;
  // A zero count also marks the buffer as empty, so its bytes need no clearing.
  context.bits = 0;
}

void MD5::MD5Update(Context& context, const unsigned char* data, std::size_t length) {
  // The fill level follows from the bit count and must be read before the count grows. A first
  // call with 70 bytes transforms one block and leaves 6 in the buffer.
  std::size_t used = (context.bits / 8) % 64;
  context.bits += static_cast<uint64_t>(length) * 8;
  unsigned int words[16];
  while (length > 0) {
    std::size_t take = std::min(length, 64 - used);
    std::memcpy(context.buffer + used, data, take);
    used += take;
    data += take;
    length -= take;
    if (used == 64) {
      decodeBlock(context.buffer, words);
      MD5Transform(context.state, words);
      used = 0;
    }
  }
}

void MD5::MD5Final(Context& context, unsigned char digest[16]) {
  // Taken before the padding, which MD5Update counts as well.
  uint64_t bits = context.bits;
  unsigned char length[8];
  for (int n = 0; n < 8; ++n) length[n] = static_cast<unsigned char>(bits >> (8 * n));
  // One 0x80 byte, zeros up to 56 bytes into the block, then the message length in bits.
  static constexpr unsigned char kPadding[64] = {0x80};
  std::size_t used = (bits / 8) % 64;
  // Fills the block up to byte 56: 3 bytes used need 53 of padding, while 56 used need 64 and run
  // into another block. The amount stays within 1 to 64, so the 0x80 byte always goes in and
  // `kPadding` suffices.
  MD5Update(context, kPadding, used < 56 ? 56 - used : 120 - used);
  MD5Update(context, length, 8);
  for (int n = 0; n < 16; ++n) digest[n] = static_cast<unsigned char>(context.state[n / 4] >> (8 * (n % 4)));
}

std::string MD5::toHex(const unsigned char digest[16]) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(32, '0');
  for (int n = 0; n < 16; ++n) {
    hex[2 * n] = kHex[digest[n] >> 4];
    hex[2 * n + 1] = kHex[digest[n] & 0x0F];
  }
  return hex;
}

void MD5::MD5Str(std::string text, std::string& out) {
  Context context;
  MD5Init(context);
  MD5Update(context, reinterpret_cast<const unsigned char*>(text.c_str()), std::strlen(text.c_str()));
  unsigned char digest[16];
  MD5Final(context, digest);
  out = toHex(digest);
}

int MD5::MD5Cal(std::string path, std::string& out) { return digestFile(path, -1, out); }

// A negative limit becomes 0 here, since digestFile would take it for "no limit".
int MD5::MD5Cal(std::string path, long long limit, std::string& out) {
  return digestFile(path, limit < 0 ? 0 : limit, out);
}
