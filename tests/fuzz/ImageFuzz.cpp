// The picture fuzzer: an input is the body of a downloaded picture, decoded as the texture cache decodes the file an
// avatar's download wrote (premultiplied, by `decodeImage`). What comes out must be whole: its size as claimed, and as
// the header read alone claims (`claimedPixels`, which a download is held to), no colour brighter than its alpha, the
// same pixels as the straight decoding premultiplied, and, for a PNG the quick reader takes, the same pixels as libpng
// gives for it.
//
// A custom mutator keeps PNGs readable as PNGs: it mends the chunks' sums (most of the time), changes the header's
// fields, adds, drops and doubles chunks, and changes the inflated rows (their filters, their bytes, their number)
// before deflating them again, so that the rows' filters, the chunk walk and the inflating are all reached. A third of
// the JPEGs get their frame header changed (size, coding, sampling) or their data cut short. The rest get
// libFuzzer's own byte mutations.

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

extern "C" __attribute__((weak)) size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

uint32_t bigEndian(const char* b) {
  const auto* u = reinterpret_cast<const unsigned char*>(b);
  return uint32_t{u[0]} << 24 | uint32_t{u[1]} << 16 | uint32_t{u[2]} << 8 | u[3];
}

void putBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

struct Chunk {
  std::string type;
  std::string data;
  bool badSum = false;  // written with a wrong sum
};

uint32_t sumOf(const Chunk& chunk) {
  const std::string typed = chunk.type + chunk.data;
  return static_cast<uint32_t>(libdeflate_crc32(0, typed.data(), typed.size()));
}

/// The chunks of a PNG, or nothing when it is not one or ends inside a chunk. What follows IEND is dropped.
std::optional<std::vector<Chunk>> chunksOf(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::vector<Chunk> chunks;
  std::size_t at = kSignature.size();
  while (at < bytes.size()) {
    if (bytes.size() - at < 12) return std::nullopt;
    const uint32_t length = bigEndian(bytes.data() + at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    Chunk chunk{std::string(bytes.substr(at + 4, 4)), std::string(bytes.substr(at + 8, length))};
    chunk.badSum = sumOf(chunk) != bigEndian(bytes.data() + at + 8 + length);
    chunks.push_back(std::move(chunk));
    at += 12 + std::size_t{length};
    if (chunks.back().type == "IEND") break;
  }
  return chunks;
}

std::string fileOf(const std::vector<Chunk>& chunks) {
  std::string out(kSignature);
  for (const Chunk& chunk : chunks) {
    putBigEndian(out, static_cast<uint32_t>(chunk.data.size()));
    out += chunk.type + chunk.data;
    const uint32_t sum = sumOf(chunk);
    putBigEndian(out, chunk.badSum ? ~sum : sum);
  }
  return out;
}

bool sameAfterPremultiplying(const engine::Image& straight, const engine::Image& premultiplied) {
  if (straight.width != premultiplied.width || straight.height != premultiplied.height) return false;
  std::vector<uint8_t> rgba = straight.rgba;
  engine::premultiplyAlpha(rgba);
  return rgba == premultiplied.rgba;
}

/// An 8-bit RGB or RGBA PNG, not interlaced, with IHDR first: the layout that is read without libpng.
bool isPlainLayout(const std::vector<Chunk>& chunks) {
  if (chunks.empty() || chunks[0].type != "IHDR" || chunks[0].data.size() != 13) return false;
  const std::string& h = chunks[0].data;
  return h[8] == 8 && (h[9] == 2 || h[9] == 6) && h[10] == 0 && h[11] == 0 && h[12] == 0;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "image fuzz: %s\n", what);
  std::abort();
}

void check(std::string_view bytes) {
  using engine::Alpha;
  // What a download is held to, read from the header alone: a picture that decodes has the pixels it claimed.
  const std::optional<std::uint64_t> claimed = engine::claimedPixels(bytes);
  const std::optional<engine::Image> shown = engine::decodeImage(bytes, "fuzz", Alpha::Premultiplied);
  if (!shown) return;
  if (shown->width <= 0 || shown->height <= 0 ||
      shown->rgba.size() != static_cast<std::size_t>(shown->width) * shown->height * 4) {
    fail("the pixels are not the size claimed");
  }
  if (claimed != std::uint64_t{static_cast<unsigned>(shown->width)} * static_cast<unsigned>(shown->height)) {
    fail("the header read alone claims other pixels");
  }
  for (std::size_t i = 0; i < shown->rgba.size(); i += 4) {
    const uint8_t a = shown->rgba[i + 3];
    if (shown->rgba[i] > a || shown->rgba[i + 1] > a || shown->rgba[i + 2] > a) fail("a colour over its alpha");
  }
  const std::optional<engine::Image> straight = engine::tryDecodeImage(bytes, Alpha::Straight);
  if (!straight || !sameAfterPremultiplying(*straight, *shown)) fail("straight and premultiplied differ");
  // A suggested palette is allowed in RGB and RGBA, changes no pixel, and sends the file to libpng.
  std::optional<std::vector<Chunk>> chunks = chunksOf(bytes);
  if (!chunks || !isPlainLayout(*chunks)) return;
  chunks->insert(chunks->begin() + 1, Chunk{"PLTE", std::string(3, '\0')});
  const std::optional<engine::Image> byLibpng = engine::tryDecodeImage(fileOf(*chunks), Alpha::Straight);
  if (byLibpng && (byLibpng->width != straight->width || byLibpng->height != straight->height ||
                   byLibpng->rgba != straight->rgba)) {
    fail("the quick reader and libpng differ");
  }
}

/// Bytes changed by libFuzzer, at most `room` of them.
std::string mutated(std::string bytes, std::size_t room) {
  if (!LLVMFuzzerMutate) return bytes;
  const std::size_t size = bytes.size();
  bytes.resize(std::max(room, size + 1));
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

constexpr std::size_t kLargestInflated = 1 << 20;

std::optional<std::string> inflated(const std::string& stream) {
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  std::string out(kLargestInflated, '\0');
  std::size_t length = 0;
  const bool read = inflater && libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), out.data(),
                                                           out.size(), &length) == LIBDEFLATE_SUCCESS;
  libdeflate_free_decompressor(inflater);
  if (!read) return std::nullopt;
  out.resize(length);
  return out;
}

std::string deflated(const std::string& raw, int level) {
  libdeflate_compressor* deflater = libdeflate_alloc_compressor(level);
  std::string out(libdeflate_zlib_compress_bound(deflater, raw.size()), '\0');
  out.resize(libdeflate_zlib_compress(deflater, raw.data(), raw.size(), out.data(), out.size()));
  libdeflate_free_compressor(deflater);
  return out;
}

/// The IDAT chunks' stream, joined into one chunk where the first was.
std::string joinStream(std::vector<Chunk>& chunks, std::size_t& first) {
  std::string stream;
  first = chunks.size();
  for (std::size_t i = 0; i < chunks.size();) {
    if (chunks[i].type != "IDAT") {
      ++i;
      continue;
    }
    if (first == chunks.size()) first = i;
    stream += chunks[i].data;
    chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return stream;
}

/// Puts `stream` back as IDAT chunks at `at`, in one piece or several.
void putStream(std::vector<Chunk>& chunks, std::size_t at, const std::string& stream, std::mt19937& random) {
  at = std::min(at, chunks.size());
  const std::size_t pieces = random() % 3 == 0 ? 1 + random() % 4 : 1;
  const std::size_t each = stream.size() / pieces + 1;
  std::vector<Chunk> idat;
  for (std::size_t from = 0; from < stream.size() || idat.empty(); from += each) {
    idat.push_back({"IDAT", stream.substr(std::min(from, stream.size()), each)});
  }
  chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at), idat.begin(), idat.end());
}

void mutateHeader(std::string& header, std::mt19937& random) {
  if (header.size() != 13) {
    header.resize(13);
    return;
  }
  auto putAt = [&](std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) header[at + i] = static_cast<char>(value >> (24 - 8 * i) & 0xff);
  };
  static constexpr uint32_t kSides[] = {0, 1, 2, 3, 7, 8, 9, 255, 256, 16384, 16385, 65535, 0x7fffffff, 0xffffffff};
  switch (random() % 6) {
    case 0: putAt(random() % 2 * 4, random() % 2 ? kSides[random() % std::size(kSides)] : 1 + random() % 64); break;
    case 1: header[8] = static_cast<char>(1 << random() % 5); break;             // depth
    case 2: header[9] = static_cast<char>("\0\2\3\4\6"[random() % 5]); break;    // colour type
    case 3: header[12] = static_cast<char>(header[12] ? 0 : 1); break;           // interlace
    case 4: header[10 + random() % 3] = static_cast<char>(random() % 3); break;  // methods
    default: header[8] = static_cast<char>(random() % 2 ? 8 : 16), header[9] = random() % 2 ? 2 : 6; break;
  }
}

/// Rows changed where they lie: filters, bytes, or their number.
std::string mutateRows(std::string raw, std::mt19937& random) {
  switch (random() % 4) {
    case 0:
      if (!raw.empty()) raw[random() % raw.size()] = static_cast<char>(random() % 6);  // a filter byte, most likely
      return raw;
    case 1: raw.resize(raw.size() - std::min<std::size_t>(raw.size(), 1 + random() % 64)); return raw;
    case 2: raw.append(1 + random() % 64, static_cast<char>(random())); return raw;
    default: {
      const std::size_t room = raw.size() + 64;
      return mutated(std::move(raw), room);
    }
  }
}

void mutatePng(std::vector<Chunk>& chunks, std::mt19937& random, std::size_t room) {
  static const char* const kTypes[] = {"PLTE", "tRNS", "IDAT", "IEND", "gAMA", "sBIT", "iCCP", "zTXt", "tEXt", "acTL"};
  switch (random() % 6) {
    case 0:
      for (Chunk& chunk : chunks) {
        if (chunk.type == "IHDR") mutateHeader(chunk.data, random);
      }
      break;
    case 1:
    case 2: {
      std::size_t first = 0;
      const std::string stream = joinStream(chunks, first);
      std::optional<std::string> raw = inflated(stream);
      std::string again = raw ? deflated(mutateRows(std::move(*raw), random), static_cast<int>(random() % 13))
                              : mutated(stream, stream.size() + 64);
      if (random() % 8 == 0) again.resize(again.size() * (random() % 8) / 8);  // cut short
      putStream(chunks, first, again, random);
      break;
    }
    case 3: {
      const std::size_t at = chunks.empty() ? 0 : random() % chunks.size();
      Chunk chunk{kTypes[random() % std::size(kTypes)], {}};
      chunk.data = mutated(std::string(random() % 16, '\0'), 64);
      chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at), std::move(chunk));
      break;
    }
    case 4:
      if (!chunks.empty()) {
        const std::size_t at = random() % chunks.size();
        if (random() % 2) {
          chunks.erase(chunks.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
          chunks.insert(chunks.begin() + static_cast<std::ptrdiff_t>(at), chunks[at]);
        }
      }
      break;
    default:
      if (!chunks.empty()) {
        Chunk& chunk = chunks[random() % chunks.size()];
        const std::size_t most = std::min<std::size_t>(room, chunk.data.size() + 64);
        chunk.data = mutated(std::move(chunk.data), most);
      }
      break;
  }
  if (!chunks.empty() && random() % 16 == 0) chunks[random() % chunks.size()].badSum = true;
}

/// The offsets of a JPEG's frame headers (SOFn), found by walking its marker segments up to the first scan.
std::vector<std::size_t> framesOf(const std::string& jpeg) {
  std::vector<std::size_t> frames;
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg[at] == '\xff') {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xda) break;  // the first scan's entropy-coded data follows
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame && at + 10 <= jpeg.size()) frames.push_back(at);
    at += 2 + (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8 |
               static_cast<unsigned char>(jpeg[at + 3]));
  }
  return frames;
}

/// A JPEG's frame changed: its size, its coding (baseline, extended, progressive, arithmetic), its components'
/// sampling; or its data cut short and ended.
void mutateJpeg(std::string& jpeg, std::mt19937& random) {
  const std::vector<std::size_t> frames = framesOf(jpeg);
  if (frames.empty() || random() % 5 == 0) {
    jpeg.resize(jpeg.size() - std::min<std::size_t>(jpeg.size() - 2, 1 + random() % 256));
    if (random() % 2) jpeg += "\xff\xd9";
    return;
  }
  const std::size_t at = frames[random() % frames.size()];
  static constexpr unsigned kSides[] = {0, 1, 7, 8, 9, 16, 17, 255, 256, 4096, 8192, 8193, 16384, 16385, 65535};
  static constexpr unsigned char kCodings[] = {0xc0, 0xc1, 0xc2, 0xc9, 0xca};
  switch (random() % 3) {
    case 0: {
      const std::size_t field = at + 5 + random() % 2 * 2;  // height, then width
      const unsigned side = random() % 2 ? kSides[random() % std::size(kSides)] : 1 + random() % 300;
      jpeg[field] = static_cast<char>(side >> 8);
      jpeg[field + 1] = static_cast<char>(side & 0xff);
      break;
    }
    case 1: jpeg[at + 1] = static_cast<char>(kCodings[random() % std::size(kCodings)]); break;
    default: {
      const std::size_t components = static_cast<unsigned char>(jpeg[at + 9]);
      const std::size_t sampling = at + 11 + 3 * (components ? random() % components : 0);
      if (sampling < jpeg.size()) jpeg[sampling] = static_cast<char>((1 + random() % 4) << 4 | (1 + random() % 4));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::prepareDecoders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::mt19937 random(seed);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<std::vector<Chunk>> chunks = chunksOf(bytes);
  std::string out;
  if (chunks && random() % 4 != 0) {
    for (Chunk& chunk : *chunks) chunk.badSum = false;
    mutatePng(*chunks, random, maxSize);
    out = fileOf(*chunks);
  } else if (bytes.starts_with("\xff\xd8\xff") && random() % 3 == 0) {
    out = bytes;
    mutateJpeg(out, random);
  } else {
    out = mutated(std::string(bytes), maxSize);
    // Bytes changed inside a PNG mostly get their chunk's sum mended, so that they reach what reads the chunk.
    if (std::optional<std::vector<Chunk>> after = chunksOf(out); after && random() % 4 != 0) {
      for (Chunk& chunk : *after) chunk.badSum = false;
      out = fileOf(*after);
    }
  }
  if (out.size() > maxSize) return LLVMFuzzerMutate ? LLVMFuzzerMutate(data, size, maxSize) : size;
  std::copy(out.begin(), out.end(), data);
  return out.size();
}
