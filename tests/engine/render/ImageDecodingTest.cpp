// Pictures in every layout a PNG may take, and JPEGs, decoded to 8-bit RGBA: straight, and premultiplied as the
// rows come. The fixtures are written here with the codecs' own libraries, in layouts the game's writer never makes.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

/// How a fixture is stored: its IHDR's colour type, depth and interlacing, its PLTE and tRNS chunks, and the row
/// filters the writer may choose from.
struct Layout {
  int colour = PNG_COLOR_TYPE_RGBA;
  int depth = 8;
  bool interlaced = false;
  std::vector<png_color> palette;
  Bytes paletteAlpha;               // tRNS of a palette picture
  std::optional<png_color_16> key;  // tRNS of a gray or RGB one
  int filters = PNG_ALL_FILTERS;
};

void append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

/// A PNG of `rows`, each row's bytes as the file stores them once unfiltered (packed, 16-bit big-endian).
std::string encodePng(int width, const Layout& layout, const std::vector<Bytes>& rows) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, append, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()), layout.depth,
               layout.colour, layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!layout.palette.empty()) {
    png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
  }
  if (!layout.paletteAlpha.empty()) {
    png_set_tRNS(png, info, layout.paletteAlpha.data(), static_cast<int>(layout.paletteAlpha.size()), nullptr);
  }
  if (layout.key) {
    png_color_16 key = *layout.key;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, layout.filters);
  png_write_info(png, info);
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (const Bytes& row : rows) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

/// Each colour channel times alpha over 255, rounded.
Bytes premultiplied(Bytes rgba) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * rgba[i + 3] + 127) / 255);
  }
  return rgba;
}

TEST(ImageDecoding, EveryPngLayoutComesOutAsStraightAndPremultipliedRgba) {
  const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {200, 100, 50}};
  // A picture larger than the interlacing's first passes, so that its rows are written over in several, with runs of
  // opaque and of clear pixels among translucent ones; and the same without alpha.
  std::vector<Bytes> gridRows, opaqueRows;
  Bytes gridPixels, opaquePixels;
  for (int y = 0; y < 9; ++y) {
    Bytes row, opaqueRow;
    for (int x = 0; x < 9; ++x) {
      const int alpha = x >= 8 ? 60 + y * 20 : y % 3 == 0 ? 255 : y % 3 == 1 ? 0 : 60 + x * 20;
      const Bytes pixel = {uint8_t(5 + x * 28), uint8_t(y * 28), uint8_t(90 + x * y), uint8_t(alpha)};
      row.insert(row.end(), pixel.begin(), pixel.end());
      opaqueRow.insert(opaqueRow.end(), pixel.begin(), pixel.begin() + 3);
      opaquePixels.insert(opaquePixels.end(), {pixel[0], pixel[1], pixel[2], 255});
    }
    gridRows.push_back(row);
    opaqueRows.push_back(opaqueRow);
    gridPixels.insert(gridPixels.end(), row.begin(), row.end());
  }
  struct Case {
    const char* name;
    Layout layout;
    int width;
    std::vector<Bytes> rows;
    Bytes rgba;  // straight, top row first
  };
  std::vector<Case> cases = {
      {"palette, 2 bits, translucent entries",
       {PNG_COLOR_TYPE_PALETTE, 2, false, palette, {255, 128, 0}},
       4,
       {{0b00011011}},
       {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 200, 100, 50, 255}},
      {"palette, one clear entry (a colour key)",
       {PNG_COLOR_TYPE_PALETTE, 8, false, palette, {255, 0}},
       3,
       {{0, 1, 3}},
       {255, 0, 0, 255, 0, 255, 0, 0, 200, 100, 50, 255}},
      {"palette, no tRNS",
       {PNG_COLOR_TYPE_PALETTE, 8, false, palette},
       2,
       {{3, 2}},
       {200, 100, 50, 255, 0, 0, 255, 255}},
      {"gray, 4 bits, scaled to 8",
       {PNG_COLOR_TYPE_GRAY, 4, false},
       3,
       {{0x05, 0xf0}},
       {0, 0, 0, 255, 85, 85, 85, 255, 255, 255, 255, 255}},
      {"gray, colour key",
       {PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, png_color_16{0, 0, 0, 0, 7}},
       2,
       {{7, 8}},
       {7, 7, 7, 0, 8, 8, 8, 255}},
      {"gray and alpha",
       {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
       2,
       {{10, 0, 200, 100}},
       {10, 10, 10, 0, 200, 200, 200, 100}},
      {"gray and alpha, 16 bits",
       {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
       1,
       {{0x80, 0xff, 0x7f, 0xff}},
       {128, 128, 128, 127}},
      {"RGB, 16 bits: the high byte, not rounded",
       {PNG_COLOR_TYPE_RGB, 16, false},
       1,
       {{0x12, 0xab, 0x80, 0xff, 0xff, 0x00}},
       {0x12, 0x80, 0xff, 255}},
      {"RGB, 16-bit colour key",
       {PNG_COLOR_TYPE_RGB, 16, false, {}, {}, png_color_16{0, 0x0102, 0x0304, 0x0506, 0}},
       2,
       {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7}},
       {1, 3, 5, 0, 1, 3, 5, 255}},
      {"RGBA, 16 bits",
       {PNG_COLOR_TYPE_RGBA, 16, false},
       1,
       {{0xc8, 0, 0x64, 0, 0, 0, 0x80, 0x01}},
       {200, 100, 0, 128}},
      {"RGBA, interlaced, translucent", {PNG_COLOR_TYPE_RGBA, 8, true}, 9, gridRows, gridPixels},
  };
  // The layouts the skin writes, each with every row filter the format has.
  const std::pair<const char*, int> filters[] = {{"none", PNG_FILTER_NONE},
                                                 {"sub", PNG_FILTER_SUB},
                                                 {"up", PNG_FILTER_UP},
                                                 {"average", PNG_FILTER_AVG},
                                                 {"Paeth", PNG_FILTER_PAETH}};
  std::vector<std::string> names;
  for (const auto& [filter, flag] : filters) names.push_back(std::string("rows filtered: ") + filter);
  for (std::size_t i = 0; i < std::size(filters); ++i) {
    cases.push_back(
        {names[i].c_str(), {PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, {}, filters[i].second}, 9, gridRows, gridPixels});
    cases.push_back(
        {names[i].c_str(), {PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {}, filters[i].second}, 9, opaqueRows, opaquePixels});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string png = encodePng(c.width, c.layout, c.rows);
    ASSERT_FALSE(png.empty());
    const std::optional<Image> straight = decodeImage(png, c.name);
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->width, c.width);
    EXPECT_EQ(straight->height, static_cast<int>(c.rows.size()));
    EXPECT_EQ(straight->rgba, c.rgba);
    const std::optional<Image> multiplied = decodeImage(png, c.name, Alpha::Premultiplied);
    ASSERT_TRUE(multiplied);
    EXPECT_EQ(multiplied->rgba, premultiplied(c.rgba));
  }
}

enum class Coding { Huffman, Progressive, Arithmetic };

/// A JPEG of `width` x `height` pixels of `rgb` (three components) or gray (one), at its best quality.
std::string encodeJpeg(int width, int height, int components, const Bytes& pixel, Coding coding = Coding::Huffman) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  if (coding == Coding::Progressive) jpeg_simple_progression(&info);
  info.arith_code = coding == Coding::Arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  Bytes row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

TEST(ImageDecoding, JpegsComeOutOpaqueInRgba) {
  struct Case {
    const char* name;
    int components;
    Bytes stored;
    Bytes rgb;
  } cases[] = {
      {"colour", 3, {30, 120, 200}, {30, 120, 200}},
      {"gray", 1, {90}, {90, 90, 90}},
      {"CMYK, stored inverted", 4, {255, 128, 255, 200}, {200, 100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Image> image = decodeImage(encodeJpeg(16, 8, c.components, c.stored), c.name);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 8);
    ASSERT_EQ(image->rgba.size(), 16u * 8 * 4);
    for (std::size_t i = 0; i < image->rgba.size(); i += 4) {
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(image->rgba[i + k], c.rgb[k], 3) << "pixel " << i / 4;
      EXPECT_EQ(image->rgba[i + 3], 255);
    }
  }
}

/// `jpeg` with the size in its frame header (baseline, progressive or arithmetic-coded) made `side` square.
std::string claimingJpeg(std::string jpeg, int side) {
  std::size_t at = std::string::npos;
  for (const char* frame : {"\xff\xc0", "\xff\xc2", "\xff\xc9"}) at = std::min(at, jpeg.find(frame));
  for (std::size_t field : {at + 5, at + 7}) {
    jpeg[field] = static_cast<char>(side >> 8);
    jpeg[field + 1] = static_cast<char>(side & 0xff);
  }
  return jpeg;
}

/// `png` with the sum of its chunk at `at` written again, after the chunk was changed.
std::string resummed(std::string png, std::size_t at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(png.data());
  const std::size_t length = std::size_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
  const uLong sum = crc32(0, bytes + at + 4, static_cast<uInt>(length + 4));
  for (int i = 0; i < 4; ++i) png[at + 8 + length + i] = static_cast<char>(sum >> (24 - 8 * i));
  return png;
}

TEST(ImageDecoding, DamagedFilesAreRefusedWithWhy) {
  std::vector<std::string> log;
  setLogSink([&log](std::string_view line) { log.emplace_back(line); });
  std::vector<Bytes> rows(8, Bytes(8 * 4, 0x5a));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y][y] = 0x11;
  const std::string png = encodePng(8, {}, rows);
  const std::string jpeg = encodeJpeg(32, 32, 3, {10, 20, 30});
  // Damaged with their sums made right again: the first deflate block of the type no stream may use, and a header
  // that claims a row more than the stream holds.
  std::string damaged = png;
  const std::size_t idat = damaged.find("IDAT") - 4;
  damaged[idat + 10] = '\xff';
  damaged = resummed(damaged, idat);
  std::string tall = png;
  tall[23] = 9;
  tall = resummed(tall, 8);
  const std::string huge = encodePng(16385, {}, {Bytes(16385 * 4, 0)});
  const std::string hugeJpeg = encodeJpeg(16385, 1, 1, {0});
  struct Case {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"truncated.png", png.substr(0, png.size() - 20), "broken picture (the file ends early)"},
      {"damaged.png", damaged, "broken picture ("},
      {"tall.png", tall, "broken picture ("},
      {"unsummed.png", png.substr(0, idat + 10) + '\xff' + png.substr(idat + 11), "broken picture ("},
      {"huge.png", huge, "broken picture ("},
      {"truncated.jpg", jpeg.substr(0, jpeg.size() / 2), "broken picture (the file ends early)"},
      {"short-scan.jpg", claimingJpeg(jpeg, 64), "broken picture (the file ends early)"},
      {"damaged.jpg", jpeg.substr(0, 3) + std::string(40, '\x01'), "broken picture ("},
      {"huge.jpg", hugeJpeg, "broken picture (larger than a texture may be)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    EXPECT_FALSE(decodeImage(c.bytes, c.name, Alpha::Premultiplied));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind(std::string(c.name) + ": " + c.logged, 0), 0u) << log[0];
    EXPECT_FALSE(tryDecodeImage(c.bytes));
  }
  setLogSink({});
}

// A scan whose data ends a little before its picture does, its last bytes and its end marker cut off, is shown with its
// tail made up, as the JPEG library shows it; one that ends well before is refused, as the file claims more than it
// holds.
TEST(ImageDecoding, AJpegCutShortNearItsEndIsShownAndOneCutEarlierRefused) {
  // 4:2:0: rows of blocks of 16 pixels, eight of them.
  const std::string whole = encodeJpeg(64, 128, 3, {10, 200, 30});
  const std::optional<Image> expected = tryDecodeImage(whole);
  ASSERT_TRUE(expected);
  const std::string nearItsEnd = whole.substr(0, whole.size() - 2 - 3);
  const std::optional<Image> shown = tryDecodeImage(nearItsEnd);
  ASSERT_TRUE(shown) << "refused";
  EXPECT_EQ(shown->width, 64);
  EXPECT_EQ(shown->height, 128);
  const std::size_t wholeRows = 64 * 4 * 112;
  EXPECT_TRUE(std::equal(shown->rgba.begin(), shown->rgba.begin() + wholeRows, expected->rgba.begin()));
  // Cut at its middle, or its first row of blocks alone kept.
  const std::size_t scan = whole.find("\xff\xda");
  for (const std::size_t kept : {whole.size() / 2, scan + (whole.size() - scan) / 8}) {
    EXPECT_FALSE(tryDecodeImage(whole.substr(0, kept))) << kept << " of " << whole.size();
  }
}

TEST(ImageDecoding, TheClaimedPixelsAreTheHeadersBeforeAnyRoomIsTaken) {
  const std::string png = encodePng(8, {}, std::vector<Bytes>(4, Bytes(8 * 4, 0x5a)));
  std::string claiming = png;
  for (std::size_t at : {16u, 20u}) claiming.replace(at, 4, std::string("\0\0\x40\0", 4));
  // A side chunk before the header, which libpng passes over.
  const std::string aside = resummed(png.substr(0, 8) + std::string("\0\0\0\0teXt\0\0\0\0", 12) + png.substr(8), 8);
  const std::string jpeg = encodeJpeg(16, 8, 1, {90});
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::uint64_t> pixels;
  } cases[] = {
      {"a PNG", png, 32},
      {"a PNG with a side chunk before its header", aside, 32},
      {"a PNG claiming 16384 square", claiming.substr(0, 40), std::uint64_t{16384} * 16384},
      {"a JPEG", jpeg, 128},
      {"a JPEG claiming 16384 square", claimingJpeg(jpeg, 16384).substr(0, 400), std::uint64_t{16384} * 16384},
      {"a PNG's signature alone", png.substr(0, 8), std::nullopt},
      {"a damaged JPEG", jpeg.substr(0, 3) + std::string(40, '\x01'), std::nullopt},
      {"no picture", "<html>not found</html>", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(claimedPixels(c.bytes), c.pixels) << c.name;
  const std::optional<Image> decoded = tryDecodeImage(aside);
  ASSERT_TRUE(decoded) << "libpng passes over it";
  EXPECT_EQ(decoded->width * decoded->height, 32);
}

/// How much the address space grew at most, in MB, while `work` ran: in a child process, so that neither what this
/// process took before nor what it keeps after counts. Blocks never written to count too.
long addressSpaceGrowthOf(const std::function<void()>& work) {
  const auto peak = [] {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));  // kB
    }
    return -1L;
  };
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    const long before = peak();
    work();
    const long grown = (peak() - before) / 1024;
    (void)!write(pipeEnds[1], &grown, sizeof grown);
    _exit(0);
  }
  close(pipeEnds[1]);
  long grown = -1;
  if (read(pipeEnds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return grown;
}

TEST(ImageDecoding, PicturesClaimingMoreThanTheyHoldAreRefusedBeforeTheirRoomIsTaken) {
  const std::string png = encodePng(8, {}, std::vector<Bytes>(8, Bytes(8 * 4, 0x5a)));
  // The header made 16384 pixels square, with its sum: the quick reader's layout, and a 1-bit interlaced gray one
  // that libpng reads.
  auto claiming = [](std::string file) {
    for (std::size_t at : {16u, 20u}) file.replace(at, 4, std::string("\0\0\x40\0", 4));
    return resummed(file, 8);
  };
  const std::string gray = encodePng(8, {PNG_COLOR_TYPE_GRAY, 1, true}, std::vector<Bytes>(8, Bytes{0x5a}));
  // A text chunk that claims a gigabyte, in a file of a hundred bytes.
  std::string text = png.substr(0, 33) + std::string("\x40\0\0\0zTXtname", 12) + png.substr(33, 20);
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"RGBA claiming 16384 square", claiming(png)},
      {"interlaced gray claiming 16384 square", claiming(gray)},
      {"a text chunk claiming a gigabyte", text},
      {"a JPEG claiming 16384 square", claimingJpeg(encodeJpeg(16, 16, 1, {90}), 16384)},
      {"a progressive JPEG claiming 16384 square",
       claimingJpeg(encodeJpeg(16, 16, 1, {90}, Coding::Progressive), 16384)},
      {"an arithmetic-coded JPEG claiming 16384 square",
       claimingJpeg(encodeJpeg(16, 16, 1, {90}, Coding::Arithmetic), 16384)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long grown = addressSpaceGrowthOf([&] {
      if (tryDecodeImage(c.bytes, Alpha::Premultiplied)) _exit(1);
    });
    ASSERT_GE(grown, 0) << "decoded, or the child did not report";
    EXPECT_LT(grown, 64) << "MB";
    EXPECT_FALSE(tryDecodeImage(c.bytes));
  }
}

TEST(ImageDecoding, WrittenPicturesReadBackTheSame) {
  Bytes rgba;
  for (int i = 0; i < 5 * 3; ++i)
    rgba.insert(rgba.end(), {uint8_t(i * 17), uint8_t(255 - i), uint8_t(i * i), uint8_t(i * 9)});
  const std::string path = ::testing::TempDir() + "written.png";
  ASSERT_TRUE(writePng(path, 5, 3, rgba));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string bytes;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  std::fclose(file);
  std::remove(path.c_str());
  const std::optional<Image> image = decodeImage(bytes, "written.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 5);
  EXPECT_EQ(image->height, 3);
  EXPECT_EQ(image->rgba, rgba);
}

}  // namespace
}  // namespace engine
