#include "engine/render/Image.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The JPEG library's header leans on <cstdio> being in first.
#include <jerror.h>
#include <jpeglib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

enum class Kind { Png, Jpeg, Enciphered, EncipheredCompressed, Unknown };

Kind kindOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Kind::Png;
  if (bytes.starts_with("\xff\xd8\xff")) return Kind::Jpeg;
  if (bytes.starts_with("vandu")) return Kind::Enciphered;
  if (bytes.starts_with("CCZp")) return Kind::EncipheredCompressed;
  return Kind::Unknown;
}

// Blocks this large and over (a picture of 256 x 256 pixels) get pages of their own, which go back to the system
// when they are freed. Sheets are the largest blocks the program makes, and they come and go with the screens: left
// to the allocator's sliding threshold, a freed sheet raises it and later ones land in the heap, which keeps what
// they leave behind (from 1 MB, the tour's peak was 5 to 8 MB higher). Smaller pictures stay in the heap, whose
// pages are warm already.
constexpr int kOwnPagesFrom = 256 * 1024;

// No texture can be larger than this on a side; a header claiming more would only make us ask for gigabytes.
constexpr unsigned kLargestSide = 16384;

// Deflate gives at most 1032 bytes for each byte it reads (a 258-byte copy coded in two bits), so a PNG whose pixels
// need more than this many times the file's size is cut short, whatever it claims: it is refused before its pixels
// are given room.
constexpr std::uint64_t kMostInflatedPerByte = 1032;

// What the JPEG library may take for a picture beyond its rows: the whole picture's coefficients, for a progressive
// one, are 2 bytes a sample (a colour picture 9,000 pixels square).
constexpr long kJpegWorkingMemory = 256L << 20;

// A progressive or arithmetic-coded JPEG can claim any size in a few bytes (scans that leave most of it out, runs of
// nothing coded in a few bits), so its size cannot be held to the file's; it may have no more pixels than this (64 MB
// once decoded, 4,096 pixels square), far more than any picture the game shows, and a 12-megapixel photo's still.
constexpr std::uint64_t kMostUnvouchedPixels = 4096 * 4096;

// Written rows are stored unfiltered, as the skin's are: twice as quick to write and to read back, and for frames of
// the game's flat art mostly smaller (a few per cent larger for some).
constexpr int kPngWriteFilters = PNG_FILTER_NONE;

/// Makes `rgba` hold `bytes` bytes. A block of its own pages (see kOwnPagesFrom) is first marked for huge pages where
/// the system gives them: a sheet's pages are then faulted in and cleared 2 MB at a time rather than 4 KB, which was
/// a third of decoding the largest one.
void makeRoom(std::vector<uint8_t>& rgba, std::size_t bytes) {
  rgba.reserve(bytes);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= static_cast<std::size_t>(kOwnPagesFrom)) {
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<uintptr_t>(rgba.data());
    const uintptr_t first = (start + page - 1) / page * page;
    const uintptr_t end = (start + bytes) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  }
#endif
  rgba.resize(bytes);
}

/// Why a decoding stopped, written by the libraries' error handlers before they jump back.
struct Fault {
  char text[std::max(JMSG_LENGTH_MAX, 200)] = {};
  void set(const char* message) { std::snprintf(text, sizeof text, "%s", message); }
};

/// The pixels kept: straight RGBA, or premultiplied as each row is decoded, while it is in the cache.
void finishRows(uint8_t* rows, std::size_t pixels, Alpha alpha) {
  if (alpha == Alpha::Premultiplied) premultiplyPixels(rows, pixels);
}

// --- PNG -----------------------------------------------------------------------------------------------------------

struct PngSource {
  std::string_view bytes;
  std::size_t at = 0;
  Fault fault;
};

[[noreturn]] void pngFailed(png_structp png, png_const_charp message) {
  static_cast<PngSource*>(png_get_error_ptr(png))->fault.set(message);
  png_longjmp(png, 1);
}

// Warnings (a bad gamma chunk, a damaged text chunk) leave the pixels as they are.
void pngWarned(png_structp /*png*/, png_const_charp /*message*/) {}

void pngRead(png_structp png, png_bytep into, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->bytes.size() - source->at < length) png_error(png, "the file ends early");
  std::memcpy(into, source->bytes.data() + source->at, length);
  source->at += length;
}

/// Reads the chunks up to the pixels into `info`; an error jumps back to the caller's `setjmp`.
void readPngHeader(png_structp png, png_infop info, PngSource& source) {
  png_set_read_fn(png, &source, pngRead);
  png_set_user_limits(png, kLargestSide, kLargestSide);
  // The stream's Adler-32 sum only repeats what inflating checks already: a damaged stream still fails on its codes,
  // its lengths or its end, and the pixels are bounded by the header either way.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  // Of the chunks beside the pixels only tRNS changes them: the others (texts, colour profiles, gamma...) are skipped
  // unread, for reading them takes a block of the size the chunk claims before its bytes are seen.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
}

/// Decodes into `image`, which lives in the caller's frame: the library jumps back here on an error, past nothing
/// that needs destroying. False with the reason in `source.fault`.
bool readPng(png_structp png, png_infop info, PngSource& source, Image& image, Alpha alpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  readPngHeader(png, info, source);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const std::uint64_t storedBits =
      std::uint64_t{width} * height * png_get_channels(png, info) * png_get_bit_depth(png, info);
  if (storedBits / 8 / kMostInflatedPerByte > source.bytes.size()) png_error(png, "the file ends early");
  // Whatever the file holds comes out as 8-bit RGBA: palettes and gray expanded, a tRNS chunk (palette alpha or a
  // colour key) made alpha, 16 bits cut to their high byte, an opaque alpha added to what has none.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t pitch = static_cast<std::size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != pitch) png_error(png, "unexpected row layout");
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  makeRoom(image.rgba, pitch * height);
  uint8_t* const rows = image.rgba.data();
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      uint8_t* row = rows + pitch * y;
      png_read_row(png, row, nullptr);
      if (passes == 1) finishRows(row, width, alpha);
    }
  }
  // An interlaced picture's rows are whole only after the last pass.
  if (passes > 1) finishRows(rows, static_cast<std::size_t>(width) * height, alpha);
  return true;
}

// --- PNG, the skin's own layouts ----------------------------------------------------------------------------------

uint32_t bigEndian(const unsigned char* b) {
  return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

/// Undoes one row's filter, `bpp` bytes a pixel: `in` (the stored row after its filter byte) into `out`, which is
/// `in` itself or lies before it, so that every byte is read before anything is written over it. `previous` is the
/// row above, undone already, or null for the first.
void unfilterRow(unsigned filter, const uint8_t* in, uint8_t* out, const uint8_t* previous, std::size_t length,
                 std::size_t bpp) {
  const auto above = [previous](std::size_t i) -> unsigned { return previous ? previous[i] : 0; };
  switch (filter) {
    case 0: std::memmove(out, in, length); break;
    case 1:
      for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + (i >= bpp ? out[i - bpp] : 0));
      break;
    case 2:
      for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(in[i] + above(i));
      break;
    case 3:
      for (std::size_t i = 0; i < length; ++i) {
        const unsigned left = i >= bpp ? out[i - bpp] : 0;
        out[i] = static_cast<uint8_t>(in[i] + ((left + above(i)) >> 1));
      }
      break;
    default:  // 4, Paeth's: whichever of left, above and above-left is nearest to left + above - above-left
      for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= bpp ? out[i - bpp] : 0;
        const int b = static_cast<int>(above(i));
        const int c = i >= bpp ? static_cast<int>(above(i - bpp)) : 0;
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        out[i] = static_cast<uint8_t>(in[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
      }
      break;
  }
}

/// The header's 13 bytes where the file has it first, just after the signature, with its sum: as the format has it,
/// and as both readers take it; null otherwise (libpng also passes over side chunks before it).
const unsigned char* headerFirst(std::string_view bytes) {
  const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 8 + 12 + 13 || bigEndian(file + 8) != 13 || bytes.substr(12, 4) != "IHDR") return nullptr;
  return file + 16;
}

/// The layouts the skin writes, 8-bit RGBA or RGB, not interlaced, read without libpng: the IDAT chunks' stream is
/// inflated at once into the bytes kept, by a faster inflater than libpng's, and its rows are undone where they lie.
/// False, with `image` left empty, for anything else or anything amiss, which libpng then reads and reports.
bool readPlainPng(std::string_view bytes, Image& image, Alpha alpha) {
  const unsigned char* header = headerFirst(bytes);
  if (!header) return false;
  const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
  const uint32_t width = bigEndian(header), height = bigEndian(header + 4);
  const int depth = header[8], colour = header[9];
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || depth != 8 ||
      (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA) || header[10] != 0 || header[11] != 0 ||
      header[12] != 0) {
    return false;
  }
  // The IDAT chunks' data, in one piece; any other chunk that would change the pixels (a colour key, a palette)
  // leaves the file to libpng. Each chunk read must carry its sum.
  std::string stream;
  std::size_t at = 8;
  for (bool ended = false; !ended;) {
    if (bytes.size() - at < 12) return false;
    const uint32_t length = bigEndian(file + at);
    if (length > bytes.size() - at - 12) return false;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    const bool critical = (type[0] & 0x20) == 0;
    if (critical || type == "tRNS") {
      if (type == "IDAT") {
        stream.append(data);
      } else if (type == "IEND") {
        ended = true;
      } else if (type != "IHDR" || at != 8) {
        return false;
      }
      const uint32_t sum = static_cast<uint32_t>(libdeflate_crc32(0, file + at + 4, length + 4));
      if (sum != bigEndian(file + at + 8 + length)) return false;
    }
    at += 12 + std::size_t{length};
  }
  const std::size_t channels = colour == PNG_COLOR_TYPE_RGBA ? 4 : 3;
  const std::size_t stored = width * channels;
  const std::size_t pitch = std::size_t{width} * 4;
  const std::size_t inflated = (stored + 1) * height;
  if (inflated / kMostInflatedPerByte > stream.size()) return false;
  // RGBA rows are undone a few bytes ahead of where they were inflated; RGB rows are inflated to the end of the
  // buffer, undone there, and spread to four bytes a pixel from the first.
  makeRoom(image.rgba, std::max(inflated, pitch * height));
  uint8_t* const kept = image.rgba.data();
  uint8_t* const raw = kept + (channels == 4 ? 0 : pitch * height - inflated);
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  const bool whole = inflater && libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), raw, inflated,
                                                            nullptr) == LIBDEFLATE_SUCCESS;
  libdeflate_free_decompressor(inflater);
  bool undone = whole;
  for (std::size_t y = 0; undone && y < height; ++y) {
    uint8_t* const in = raw + (stored + 1) * y;
    uint8_t* const out = channels == 4 ? kept + pitch * y : in + 1;
    uint8_t* const previous = y == 0 ? nullptr : channels == 4 ? out - pitch : out - stored - 1;
    undone = in[0] <= 4;
    if (undone) unfilterRow(in[0], in + 1, out, previous, stored, channels);
    // A row is premultiplied once the row below no longer needs it as it was.
    if (channels == 4 && previous) finishRows(previous, width, alpha);
  }
  if (undone && channels == 4) finishRows(kept + pitch * (height - 1), width, alpha);
  if (!undone) {
    image = {};
    return false;
  }
  if (channels == 3) {
    for (std::size_t y = 0; y < height; ++y) {
      const uint8_t* in = raw + (stored + 1) * y + 1;
      uint8_t* out = kept + pitch * y;
      for (std::size_t x = 0; x < width; ++x) {
        const uint8_t r = in[3 * x], g = in[3 * x + 1], b = in[3 * x + 2];
        out[4 * x] = r;
        out[4 * x + 1] = g;
        out[4 * x + 2] = b;
        out[4 * x + 3] = 255;
      }
    }
  }
  image.rgba.resize(pitch * height);
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  return true;
}

bool decodePng(std::string_view bytes, Image& image, Alpha alpha, std::string& fault) {
  try {
    if (readPlainPng(bytes, image, alpha)) return true;
  } catch (const std::bad_alloc&) {
    image = {};
  }
  PngSource source{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngFailed, pngWarned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool read = false;
  if (info) {
    try {
      read = readPng(png, info, source, image, alpha);
    } catch (const std::bad_alloc&) {
      source.fault.set("too large to hold");
    }
  } else {
    source.fault.set("out of memory");
  }
  png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
  if (!read) fault = source.fault.text;
  return read;
}

// --- JPEG ----------------------------------------------------------------------------------------------------------

struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
  Fault fault;
  bool endedEarly = false;
  /// The rows of blocks of the scan that were not whole when its data ran out.
  JDIMENSION rowsLeft = 0;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->fault.text);
  std::longjmp(errors->jump, 1);
}

// Warnings are not printed; a file that ends before its picture does is noted, and so is a scan that runs into the
// next marker (often the file's end) before its picture is whole: the library makes the rest up, and the rows of
// blocks left then say how much.
void jpegMessage(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  if (level >= 0 || (code != JWRN_JPEG_EOF && code != JWRN_HIT_MARKER) || errors->endedEarly) return;
  errors->endedEarly = true;
  if (info->is_decompressor) {
    const auto* picture = reinterpret_cast<j_decompress_ptr>(info);
    errors->rowsLeft = picture->total_iMCU_rows - std::min(picture->input_iMCU_row, picture->total_iMCU_rows);
  }
}

// A scan cut short near its end, in the last eighth of its rows of blocks, is shown with its tail made up, as the
// library would; one that ran out before is refused, as a file that claims far more than it holds.
bool madeUpTooMuch(const jpeg_decompress_struct& info, const JpegErrors& errors) {
  constexpr std::uint64_t kMadeUpAtMostOneRowIn = 8;
  return errors.endedEarly && std::uint64_t{errors.rowsLeft} * kMadeUpAtMostOneRowIn > info.total_iMCU_rows;
}

/// Makes the library's errors jump back through `errors`, and its warnings noted there.
void reportTo(jpeg_decompress_struct& info, JpegErrors& errors) {
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = jpegFailed;
  errors.manager.emit_message = jpegMessage;
}

/// Reads the header of the JPEG in `bytes` into `info`, made with `errors`; an error jumps back to the caller's
/// `setjmp`.
void readJpegHeader(jpeg_decompress_struct& info, std::string_view bytes) {
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
}

/// As readPng: `image` lives in the caller's frame, and an error jumps back here.
bool readJpeg(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes, Image& image) {
  if (setjmp(errors.jump)) return false;
  readJpegHeader(info, bytes);
  if (info.image_width > kLargestSide || info.image_height > kLargestSide) {
    errors.fault.set("larger than a texture may be");
    return false;
  }
  // A picture of Huffman-coded scans, one or several in turn, spends two bits at least (a DC code and an end of
  // block) on each 8 x 8 block of each component it stores, and it stores one at least: fewer bytes than the
  // smallest component needs are a file cut short.
  std::uint64_t blocks = UINT64_MAX;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    blocks = std::min(blocks, std::uint64_t{component.width_in_blocks} * component.height_in_blocks);
  }
  if (!info.progressive_mode && !info.arith_code && blocks / 4 > bytes.size()) {
    errors.endedEarly = true;
    return false;
  }
  if ((info.progressive_mode || info.arith_code) &&
      std::uint64_t{info.image_width} * info.image_height > kMostUnvouchedPixels) {
    errors.fault.set("larger than a picture of its coding may be");
    return false;
  }
  info.mem->max_memory_to_use = kJpegWorkingMemory;
  // Four components are CMYK, stored inverted as most writers do; everything else comes out as RGBA, opaque.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  // A picture of several scans has been read whole by now: one of them, or those after it, may be missing.
  if (errors.endedEarly) return false;
  if (info.output_components != 4) {
    errors.fault.set("unexpected layout");
    return false;
  }
  const std::size_t pitch = static_cast<std::size_t>(info.output_width) * 4;
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  makeRoom(image.rgba, pitch * info.output_height);
  constexpr int kRowsAtOnce = 16;
  JSAMPROW rows[kRowsAtOnce];
  while (info.output_scanline < info.output_height) {
    const JDIMENSION first = info.output_scanline;
    const int count = static_cast<int>(std::min<JDIMENSION>(kRowsAtOnce, info.output_height - first));
    for (int i = 0; i < count; ++i) rows[i] = image.rgba.data() + pitch * (first + i);
    const JDIMENSION read = jpeg_read_scanlines(&info, rows, static_cast<JDIMENSION>(count));
    // Too much of the rest would be made up of nothing.
    if (madeUpTooMuch(info, errors)) return false;
    if (!cmyk) continue;
    for (uint8_t* p = rows[0]; p < rows[0] + pitch * read; p += 4) {
      const unsigned k = p[3];
      for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * k + 127) / 255);
      p[3] = 255;
    }
  }
  if (madeUpTooMuch(info, errors)) return false;
  jpeg_finish_decompress(&info);
  return true;
}

bool decodeJpeg(std::string_view bytes, Image& image, std::string& fault) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  reportTo(info, errors);
  bool read = false;
  try {
    read = readJpeg(info, errors, bytes, image);
  } catch (const std::bad_alloc&) {
    errors.fault.set("too large to hold");
  }
  jpeg_destroy_decompress(&info);
  // A file that ends in its header fails on what is missing; the end is the reason.
  if (!read) fault = errors.endedEarly ? "the file ends early" : errors.fault.text;
  return read;
}

}  // namespace

void prepareDecoders() {
  static const bool ready = [] {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
    return true;
  }();
  (void)ready;
}

namespace {

/// The pixels, or why there are none.
struct Decoded {
  std::optional<Image> image;
  std::string fault;
};

Decoded decode(std::string_view bytes, Alpha alpha) {
  const Kind kind = kindOf(bytes);
  if (kind == Kind::Enciphered) return {std::nullopt, "enciphered picture format not supported"};
  if (kind == Kind::EncipheredCompressed) return {std::nullopt, "enciphered compressed texture not supported"};
  if (kind == Kind::Unknown) return {std::nullopt, "not a PNG or JPEG picture"};
  prepareDecoders();
  Image image;
  std::string fault;
  const bool read = kind == Kind::Png ? decodePng(bytes, image, alpha, fault) : decodeJpeg(bytes, image, fault);
  if (!read) return {std::nullopt, "broken picture (" + fault + ")"};
  if (image.width <= 0 || image.height <= 0) return {std::nullopt, "broken picture"};
  return {std::move(image), {}};
}

}  // namespace

std::optional<Image> decodeImage(std::string_view bytes, std::string_view name, Alpha alpha) {
  Decoded decoded = decode(bytes, alpha);
  if (!decoded.image) {
    logf("%.*s: %s", static_cast<int>(name.size()), name.data(), decoded.fault.c_str());
  }
  return std::move(decoded.image);
}

std::optional<Image> tryDecodeImage(std::string_view bytes, Alpha alpha) { return decode(bytes, alpha).image; }

namespace {

/// As readPng, the header alone.
bool readPngSize(png_structp png, png_infop info, PngSource& source) {
  if (setjmp(png_jmpbuf(png))) return false;
  readPngHeader(png, info, source);
  return true;
}

/// As readJpeg, the header alone.
bool readJpegSize(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes) {
  if (setjmp(errors.jump)) return false;
  readJpegHeader(info, bytes);
  return true;
}

}  // namespace

std::optional<std::uint64_t> claimedPixels(std::string_view bytes) {
  const Kind kind = kindOf(bytes);
  if (kind == Kind::Png) {
    if (const unsigned char* header = headerFirst(bytes)) {
      return std::uint64_t{bigEndian(header)} * bigEndian(header + 4);
    }
    PngSource source{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<std::uint64_t> pixels;
    if (info && readPngSize(png, info, source)) {
      pixels = std::uint64_t{png_get_image_width(png, info)} * png_get_image_height(png, info);
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    return pixels;
  }
  if (kind != Kind::Jpeg) return std::nullopt;
  jpeg_decompress_struct info{};
  JpegErrors errors;
  reportTo(info, errors);
  std::optional<std::uint64_t> pixels;
  if (readJpegSize(info, errors, bytes)) pixels = std::uint64_t{info.image_width} * info.image_height;
  jpeg_destroy_decompress(&info);
  return pixels;
}

namespace {

struct PngTarget {
  std::FILE* file = nullptr;
  Fault fault;
};

[[noreturn]] void pngWriteFailed(png_structp png, png_const_charp message) {
  static_cast<PngTarget*>(png_get_error_ptr(png))->fault.set(message);
  png_longjmp(png, 1);
}

bool writeRows(png_structp png, png_infop info, PngTarget& target, int width, int height, const uint8_t* rgba) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, target.file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngWriteFilters);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rgba + static_cast<std::size_t>(y) * width * 4);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
  PngTarget target;
  target.file = std::fopen(path.c_str(), "wb");
  if (!target.file) {
    logf("%s: cannot write the picture (%s)", path.c_str(), std::strerror(errno));
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, pngWriteFailed, pngWarned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = info && writeRows(png, info, target, width, height, rgba.data());
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  written = std::fclose(target.file) == 0 && written;
  if (!written) logf("%s: cannot write the picture (%s)", path.c_str(), target.fault.text[0] ? target.fault.text : "");
  return written;
}

}  // namespace engine
