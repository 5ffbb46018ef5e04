/*
 * Turns SVG text into pixels, measures drawings and converts pictures to and from PNG. The pixels
 * are cairo's premultiplied 32-bit ARGB in tightly packed rows, which lets cairo draw straight
 * into a picture's buffer. Encoding takes two passes: cairo writes a PNG, then libpng stores its
 * rows again without filters, falling back to the first result if that fails. SVG and encoding
 * faults are thrown, whereas a PNG that cannot be decoded yields a default picture.
 */
#include "skin/builder/Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace skin {

namespace {

struct HandleDeleter {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// The message is copied before the GError is freed, because it lives inside it. The returned
// handle owns the reference.
Handle openSvg(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string message = error ? error->message : "unreadable SVG";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG: " + message);
  }
  return Handle(handle);
}

// A cairo surface over the picture's own pixels, so nothing is copied.
cairo_surface_t* surfaceOver(Picture& picture) {
  // The pixel vector must neither be resized nor freed while the surface lives, as cairo keeps
  // only the address. Four bytes a pixel already meets cairo's row alignment, so no padding is
  // needed.
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                             CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.width * 4);
}

// Every pixel starts at zero, which is fully transparent. The limit also bounds memory: 8192x8192
// at four bytes a pixel is 256 MiB.
Picture blank(int width, int height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    throw std::runtime_error("picture size " + std::to_string(width) + "x" + std::to_string(height) +
                             " is out of range");
  }
  Picture picture{width, height, {}};
  picture.pixels.assign(static_cast<size_t>(width) * height, 0);
  return picture;
}

}  // namespace

// The parsed handle is dropped at once; the exception from openSvg is the only result. Nothing is
// drawn, so rendering faults do not show here.
void checkSvg(const std::string& svg) { openSvg(svg); }

Picture renderSvg(const std::string& svg, int width, int height) {
  Handle handle = openSvg(svg);
  Picture picture = blank(width, height);
  cairo_surface_t* surface = surfaceOver(picture);
  cairo_t* cairo = cairo_create(surface);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  // Both cairo objects go before the result is looked at, so the failure path leaks nothing and no
  // surface still refers to the pixels when the picture is returned.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  if (!drawn) {
    std::string message = error ? error->message : "cannot draw";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG: " + message);
  }
  return picture;
}

// Gives the box that the element's drawing covers, in pixels of a width by height viewport, so it
// matches renderSvg at the same size. The id comes without the leading #, and the box may have
// fractions.
Box inkBox(const std::string& svg, const std::string& id, int width, int height) {
  Handle handle = openSvg(svg);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)}, ink, logical;
  GError* error = nullptr;
  std::string selector = "#" + id;
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), selector.c_str(), &viewport, &ink, &logical, &error)) {
    std::string message = error ? error->message : "no element " + selector;
    if (error) g_error_free(error);
    throw std::runtime_error("SVG: " + message);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

namespace {

// One object serves both directions: the reader advances through in, while the writer appends to
// out.
struct PngStream {
  const std::string* in = nullptr;
  std::size_t at = 0;
  std::string out;
};

void pngRead(png_structp png, png_bytep into, png_size_t length) {
  auto* stream = static_cast<PngStream*>(png_get_io_ptr(png));
  // Subtracting keeps the test free of overflow, as at never passes the size. png_error does not
  // return; it jumps back to the reader's setjmp in rewriteRows.
  if (stream->in->size() - stream->at < length) png_error(png, "ends early");
  std::memcpy(into, stream->in->data() + stream->at, length);
  stream->at += length;
}

void pngWrite(png_structp png, png_bytep data, png_size_t length) {
  static_cast<PngStream*>(png_get_io_ptr(png))->out.append(reinterpret_cast<const char*>(data), length);
}

// Must be given although it does nothing: with a null flush function libpng may use its default,
// which takes the stream for a FILE.
void pngFlush(png_structp /*png*/) {}

// Reads the rows as stored and writes them again unfiltered; false if libpng gave up on either. Nothing here needs
// destroying when libpng jumps back.
bool rewriteRows(png_structp reader, png_infop readInfo, png_structp writer, png_infop writeInfo, PngStream& stream,
                 std::vector<png_byte>& pixels) {
  // Reader and writer each have their own jump buffer, so both need a setjmp before their first
  // call that can fail. The pixels and the stream belong to the caller and outlive the jump.
  if (setjmp(png_jmpbuf(reader))) return false;
  if (setjmp(png_jmpbuf(writer))) return false;
  png_set_read_fn(reader, &stream, pngRead);
  png_read_info(reader, readInfo);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(reader, readInfo, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  // cairo writes 8-bit RGB or RGBA, not interlaced; anything else is left as it is.
  if (depth != 8 || interlace != PNG_INTERLACE_NONE ||
      (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGBA)) {
    return false;
  }
  const std::size_t pitch = png_get_rowbytes(reader, readInfo);
  pixels.resize(pitch * height);
  for (png_uint_32 y = 0; y < height; ++y) png_read_row(reader, pixels.data() + pitch * y, nullptr);
  png_set_write_fn(writer, &stream, pngWrite, pngFlush);
  // Only size, depth and colour type are carried over; other chunks of the source are left out.
  png_set_IHDR(writer, writeInfo, width, height, depth, colour, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(writer, writeInfo);
  for (png_uint_32 y = 0; y < height; ++y) png_write_row(writer, pixels.data() + pitch * y);
  png_write_end(writer, nullptr);
  return true;
}

/// The same picture with every row stored unfiltered. The skin's art is flat colour and soft edges, which the
/// compressor takes better as it is than after the filters that libpng picks row by row: the resources come out
/// smaller, and decoding them skips undoing the filters, Paeth's above all.
std::string unfiltered(const std::string& png) {
  PngStream stream{&png};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop readInfo = reader ? png_create_info_struct(reader) : nullptr;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop writeInfo = writer ? png_create_info_struct(writer) : nullptr;
  std::vector<png_byte> pixels;
  // If a create call failed, its info pointer is null and the rewrite is skipped. The destroy
  // calls below run in either case and accept null for what was not made.
  const bool rewritten = readInfo && writeInfo && rewriteRows(reader, readInfo, writer, writeInfo, stream, pixels);
  png_destroy_read_struct(reader ? &reader : nullptr, readInfo ? &readInfo : nullptr, nullptr);
  png_destroy_write_struct(writer ? &writer : nullptr, writeInfo ? &writeInfo : nullptr);
  // The move is spelled out because a member is not moved on return by itself. Otherwise the input
  // goes back unchanged and partial output is dropped.
  if (rewritten) return std::move(stream.out);
  return png;
}

}  // namespace

std::string encodePng(const Picture& picture) {
  Picture copy = picture;  // cairo wants a mutable buffer
  cairo_surface_t* surface = surfaceOver(copy);
  std::string bytes;
  // cairo turns its premultiplied pixels into straight alpha when it writes a PNG.
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("PNG: " + std::string(cairo_status_to_string(status)));
  return unfiltered(bytes);
}

namespace {
struct Reading {
  const std::string* bytes;
  size_t at;
};
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reading = static_cast<Reading*>(closure);
  // A request beyond the end fails as a whole, which puts the surface into an error state that
  // decodePng tests.
  if (reading->at + length > reading->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reading->bytes->data() + reading->at, length);
  reading->at += length;
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

// Does not throw on bad input: the caller gets a default-constructed Picture and has to tell it
// from a real one.
Picture decodePng(const std::string& bytes) {
  Reading reading{&bytes, 0};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reading);
  Picture picture;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    // A PNG may load in another pixel format, for instance without alpha, so it is painted onto a
    // fresh ARGB32 surface to give one layout.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                       cairo_image_surface_get_height(surface));
    cairo_t* cairo = cairo_create(argb);
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(argb);
    picture.width = cairo_image_surface_get_width(argb);
    picture.height = cairo_image_surface_get_height(argb);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    int stride = cairo_image_surface_get_stride(argb);
    // Copied row by row because cairo chooses the stride, while the picture's rows have no
    // padding.
    for (int y = 0; y < picture.height; ++y) {
      std::memcpy(&picture.pixels[static_cast<size_t>(y) * picture.width], data + y * stride, picture.width * 4);
    }
    cairo_surface_destroy(argb);
  }
  cairo_surface_destroy(surface);
  return picture;
}

// Replaces pixels, alpha included, without blending. Whatever falls outside the target is skipped,
// so x and y may be negative: x = -3 drops the first three columns.
void copyInto(Picture& into, const Picture& from, int x, int y) {
  for (int row = 0; row < from.height; ++row) {
    int target = y + row;
    if (target < 0 || target >= into.height) continue;
    for (int column = 0; column < from.width; ++column) {
      int tx = x + column;
      if (tx < 0 || tx >= into.width) continue;
      into.pixels[static_cast<size_t>(target) * into.width + tx] =
          from.pixels[static_cast<size_t>(row) * from.width + column];
    }
  }
}

// Counts every pixel whose alpha is not zero, however faint. The limits start inside out, so right
// stays -1 when nothing is found and a default Box is returned. Both ends are included: ink in
// columns 3 to 7 gives a width of 5.
Box opaqueBox(const Picture& picture) {
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if ((picture.pixels[static_cast<size_t>(y) * picture.width + x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
}

}  // namespace skin
