#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skin {

/// Pixels as cairo keeps them: 32-bit ARGB, premultiplied, rows without padding.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// Draws an SVG document into a picture of the given size. Throws std::runtime_error with librsvg's message.
Picture renderSvg(const std::string& svg, int width, int height);
/// Reads an SVG document without drawing it; throws as `renderSvg` does when librsvg cannot parse it.
void checkSvg(const std::string& svg);

/// The ink box of the element with the given id, stroke included, in document units.
Box inkBox(const std::string& svg, const std::string& id, int width, int height);

/// PNG bytes, 8-bit RGBA with straight alpha (RGB when opaque), every row stored unfiltered.
std::string encodePng(const Picture& picture);

/// Decodes PNG bytes; width 0 when they are not a PNG.
Picture decodePng(const std::string& bytes);

/// Copies `from` into `into` with its top left corner at (x, y).
void copyInto(Picture& into, const Picture& from, int x, int y);

/// The smallest box that holds every pixel that is not fully transparent.
Box opaqueBox(const Picture& picture);

}  // namespace skin
