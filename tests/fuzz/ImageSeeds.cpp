// Writes the picture fuzzer's made seeds into the folder given: small PNGs of every colour type and depth, with each
// row filter, a palette with alpha, a colour key, interlaced ones, and JPEGs (baseline, grey, progressive,
// arithmetic-coded, with restart markers, CMYK). Built on demand: `cmake --build --preset debug --target
// fuzz-image-seeds`, then `build/debug/bin/fuzz-image-seeds tests/fuzz/corpus/image`.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The JPEG library's header leans on <cstdio> being in first.
#include <jpeglib.h>

namespace {

/// A small pattern: colours that change along both sides, and an alpha that runs from clear to opaque.
unsigned sample(int x, int y, int channel, int maximum) {
  // Each channel climbs at its own rate and wraps at maximum + 1, which keeps it inside the
  // format's range. At (1, 0) channel 0 is 9337, giving 121 for a maximum of 255 and 1 for a
  // maximum of 1. Channels past the fourth reuse the first four formulas.
  const int values[] = {x * 9337 + y * 1111, y * 5353 + 7, (x ^ y) * 2929, x * 6161 + y * 1717};
  return static_cast<unsigned>(values[channel % 4] % (maximum + 1));
}

// One row of the PNG table in main. The fields with defaults come last, so a row can stop at the
// colour type.
struct Png {
  const char* name;
  int width, height, depth, colour;
  // With several filters allowed libpng picks one per row, while a single flag holds the whole
  // image to that filter.
  int filters = PNG_ALL_FILTERS;
  bool interlaced = false;
  bool transparency = false;  // tRNS: palette alpha, or a colour key
};

bool writePng(const std::string& path, const Png& p) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, p.width, p.height, p.depth, p.colour, p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Set explicitly because libpng otherwise leaves palette images and depths below 8 unfiltered.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, p.filters);
  // A 4-bit palette has 16 entries. Other colour types get 0, which leaves both vectors empty and
  // skips the PLTE chunk.
  const int entries = p.colour == PNG_COLOR_TYPE_PALETTE ? 1 << p.depth : 0;
  std::vector<png_color> palette(entries);
  std::vector<png_byte> alphas(entries);
  for (int i = 0; i < entries; ++i) {
    // The casts wrap at 256, so entry 7 has red 280 - 256 = 24.
    palette[i] = {static_cast<png_byte>(i * 40), static_cast<png_byte>(255 - i * 9), static_cast<png_byte>(i * 3)};
    // Spreads alpha evenly from 0 at the first entry to 255 at the last: with 16 entries the step
    // is 17.
    alphas[i] = static_cast<png_byte>(i * 255 / (entries - 1 ? entries - 1 : 1));
  }
  if (entries) png_set_PLTE(png, info, palette.data(), entries);
  png_color_16 key{};
  key.red = key.green = key.blue = key.gray = 0;
  // A palette takes one alpha per entry, other types a single key colour, here all zeros. In
  // grey4.png the top-left pixel matches it, since channel 0 is 0 at (0, 0).
  if (p.transparency) png_set_tRNS(png, info, entries ? alphas.data() : nullptr, entries, entries ? nullptr : &key);
  // Writes the chunks that come before the pixels, so the header, palette and transparency must be
  // set by now.
  png_write_info(png, info);
  // PNG stores the high byte first, so libpng has to swap each pair.
  if (p.depth == 16) png_set_swap(png);  // rows below are written little-endian
  const int channels = png_get_channels(png, info);
  // Largest sample the depth can hold, or the last palette index, so no pixel points past the
  // palette.
  const int maximum = p.colour == PNG_COLOR_TYPE_PALETTE ? entries - 1 : (1 << p.depth) - 1;
  // Rounded up to whole bytes: 13 one-bit pixels take 2.
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  // The zero fill matters, since depths below 8 are ORed into place. All rows stay in memory
  // because interlacing goes over the image several times.
  std::vector<std::vector<png_byte>> rows(p.height, std::vector<png_byte>(rowBytes));
  std::vector<png_bytep> pointers;
  for (int y = 0; y < p.height; ++y) {
    std::vector<png_byte>& row = rows[y];
    for (int x = 0; x < p.width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const unsigned value = sample(x, y, c, maximum);
        if (p.depth == 16) {
          row[(x * channels + c) * 2] = static_cast<png_byte>(value & 0xff);
          row[(x * channels + c) * 2 + 1] = static_cast<png_byte>(value >> 8);
        } else if (p.depth == 8) {
          row[x * channels + c] = static_cast<png_byte>(value);
        } else {
          // PNG allows depths below 8 only with one channel, so c plays no part in the position.
          const int bit = x * p.depth;
          // The leftmost pixel takes the highest bits. At depth 2, x = 5 starts at bit 10: byte 1,
          // shifted left by 8 - 2 - 2 = 4.
          row[bit / 8] |= static_cast<png_byte>(value << (8 - p.depth - bit % 8));
        }
      }
    }
    pointers.push_back(row.data());
  }
  // Runs all the Adam7 passes itself when the image is interlaced.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk can still show up here as a failure.
  return std::fclose(file) == 0;
}

struct Jpeg {
  const char* name;
  int width, height;
  J_COLOR_SPACE space;  // of the rows given: JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
  bool progressive = false;
  bool arithmetic = false;
  // Counted in rows of MCUs, not pixels; 0 writes no restart markers.
  int restartRows = 0;
  bool fullChroma = false;  // no subsampling
};

bool writeJpeg(const std::string& path, const Jpeg& j) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Installed before jpeg_create_compress, which may already report through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = j.width;
  info.image_height = j.height;
  info.input_components = j.space == JCS_GRAYSCALE ? 1 : j.space == JCS_CMYK ? 4 : 3;
  info.in_color_space = j.space;
  // Picks the file's colour space and sampling from in_color_space, so that must be set first. It
  // also resets the other parameters, so the choices below must follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 60, TRUE);
  if (j.progressive) jpeg_simple_progression(&info);
  info.arith_code = j.arithmetic ? TRUE : FALSE;
  info.restart_in_rows = j.restartRows;
  if (j.fullChroma) {
    // RGB input defaults to halved chroma and 16x16 MCUs. Factors of 1 make them 8x8, so a 9x9
    // image takes four instead of one.
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(j.width) * info.input_components);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < j.width; ++x) {
      for (int c = 0; c < info.input_components; ++c)
        row[x * info.input_components + c] = static_cast<JSAMPLE>(sample(x, y, c, 255));
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Needs every scanline written, and flushes to the file, so it comes before fclose.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // The folder must already exist, as fopen creates only files.
  const std::string folder = std::string(argv[1]) + "/";
  // Sizes are small and often uneven: 13 one-bit pixels leave padding bits, and an interlaced
  // image 3 wide has an empty second pass, which starts at column 4.
  const Png pngs[] = {
      {"rgba8-none.png", 9, 7, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE},
      {"rgba8-sub.png", 9, 7, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_SUB},
      {"rgba8-up.png", 9, 7, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_UP},
      {"rgba8-average.png", 9, 7, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_AVG},
      {"rgba8-paeth.png", 9, 7, 8, PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH},
      {"rgb8-paeth.png", 9, 7, 8, PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH},
      {"rgb8-all.png", 5, 5, 8, PNG_COLOR_TYPE_RGB},
      {"rgb8-key.png", 6, 4, 8, PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, false, true},
      {"rgb16.png", 5, 3, 16, PNG_COLOR_TYPE_RGB},
      {"rgba16.png", 5, 3, 16, PNG_COLOR_TYPE_RGBA},
      {"grey1.png", 13, 5, 1, PNG_COLOR_TYPE_GRAY},
      {"grey2.png", 11, 3, 2, PNG_COLOR_TYPE_GRAY},
      {"grey4.png", 7, 3, 4, PNG_COLOR_TYPE_GRAY, PNG_ALL_FILTERS, false, true},
      {"grey8.png", 7, 3, 8, PNG_COLOR_TYPE_GRAY},
      {"grey16.png", 5, 3, 16, PNG_COLOR_TYPE_GRAY},
      {"grey-alpha8.png", 6, 4, 8, PNG_COLOR_TYPE_GRAY_ALPHA},
      {"grey-alpha16.png", 4, 3, 16, PNG_COLOR_TYPE_GRAY_ALPHA},
      {"palette1.png", 13, 3, 1, PNG_COLOR_TYPE_PALETTE, PNG_ALL_FILTERS, false, true},
      {"palette2.png", 9, 3, 2, PNG_COLOR_TYPE_PALETTE},
      {"palette4.png", 7, 4, 4, PNG_COLOR_TYPE_PALETTE, PNG_ALL_FILTERS, false, true},
      {"palette8.png", 9, 7, 8, PNG_COLOR_TYPE_PALETTE, PNG_ALL_FILTERS, false, true},
      {"interlaced-rgba8.png", 9, 9, 8, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, true},
      {"interlaced-rgb8.png", 3, 10, 8, PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS, true},
      {"interlaced-grey1.png", 10, 3, 1, PNG_COLOR_TYPE_GRAY, PNG_ALL_FILTERS, true},
      {"interlaced-palette4.png", 9, 9, 4, PNG_COLOR_TYPE_PALETTE, PNG_ALL_FILTERS, true, true},
      {"interlaced-rgba16.png", 5, 6, 16, PNG_COLOR_TYPE_RGBA, PNG_ALL_FILTERS, true},
  };
  // At 17x11 with 16x16 MCUs, the picture needs a second, mostly padded column.
  const Jpeg jpegs[] = {
      {"baseline.jpg", 17, 11, JCS_RGB},
      {"baseline-444.jpg", 9, 9, JCS_RGB, false, false, 0, true},
      {"grey.jpg", 13, 9, JCS_GRAYSCALE},
      {"progressive.jpg", 17, 11, JCS_RGB, true},
      {"arithmetic.jpg", 17, 11, JCS_RGB, false, true},
      {"restarts.jpg", 16, 40, JCS_RGB, false, false, 1},
      {"cmyk.jpg", 9, 9, JCS_CMYK},
      {"cmyk-progressive.jpg", 9, 9, JCS_CMYK, true},
  };
  int failures = 0;
  // A failed seed is counted and the rest are still written.
  for (const Png& p : pngs) failures += !writePng(folder + p.name, p);
  for (const Jpeg& j : jpegs) failures += !writeJpeg(folder + j.name, j);
  if (failures) std::fprintf(stderr, "%d seeds not written\n", failures);
  return failures ? 1 : 0;
}
