#include "skin/builder/BitmapFont.h"

#include <json/json.h>

#include <cmath>
#include <stdexcept>

#include "skin/builder/JsonText.h"
#include "skin/builder/Packer.h"

namespace skin {

std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) throw std::runtime_error("malformed UTF-8");
    char32_t point = extra == 0 ? byte : byte & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    points.push_back(point);
    i += extra + 1;
  }
  return points;
}

namespace {

std::string utf8(char32_t point) {
  std::string text;
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xc0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3f));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xe0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (point & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
    text += static_cast<char>(0x80 | (point & 0x3f));
  }
  return text;
}

std::string escapeText(const std::string& text) {
  if (text == "<") return "&lt;";
  if (text == "&") return "&amp;";
  if (text == ">") return "&gt;";
  return text;
}

struct Canvas {
  int width, height;
  double left, baseline;
};

std::string glyphSvg(const FontRecipe& font, const Canvas& canvas, const std::string& text) {
  std::string stops;
  for (size_t i = 0; i < font.fill.size(); ++i) {
    double offset = font.fill.size() == 1 ? 0 : double(i) / double(font.fill.size() - 1);
    stops += "<stop offset=\"" + formatNumber(offset) + "\" stop-color=\"" + font.fill[i] + "\"/>";
  }
  // The gradient spans the height of a capital in document space, so every glyph shares one light.
  double top = canvas.baseline - font.size * 0.78;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(canvas.width) + "\" height=\"" +
         std::to_string(canvas.height) +
         "\"><defs><linearGradient id=\"fill\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + formatNumber(top) +
         "\" x2=\"0\" y2=\"" + formatNumber(canvas.baseline) + "\">" + stops +
         "</linearGradient></defs><text id=\"g\" x=\"" + formatNumber(canvas.left) + "\" y=\"" +
         formatNumber(canvas.baseline) + "\" font-family=\"" + font.face + "\" font-size=\"" +
         std::to_string(font.size) + "\" font-weight=\"" + font.weight + "\" fill=\"url(#fill)\" stroke=\"" +
         font.outline + "\" stroke-width=\"" + formatNumber(font.outlineWidth * 2) +
         "\" stroke-linejoin=\"round\" paint-order=\"stroke\" xml:space=\"preserve\">" + text + "</text></svg>";
}

}  // namespace

BitmapFont renderBitmapFont(const FontRecipe& font, const std::string& textureName) {
  double stroke = font.outlineWidth;
  Canvas canvas{static_cast<int>(font.size * 3 + 4 * stroke), static_cast<int>(font.size * 2 + 4 * stroke),
                font.size * 0.5 + 2 * stroke, std::round(font.size * 1.4 + 2 * stroke)};
  int base = static_cast<int>(std::lround(font.size * 0.92 + stroke));
  int lineHeight = static_cast<int>(std::lround(font.size * 1.2 + 2 * stroke));
  double lineTop = canvas.baseline - base;

  std::vector<char32_t> points = codePoints(font.characters);
  const std::vector<char32_t> pairs = codePoints(font.drawnAs);
  auto drawnAs = [&pairs](char32_t point) {
    for (size_t k = 0; k + 1 < pairs.size(); k += 2) {
      if (pairs[k] == point) return pairs[k + 1];
    }
    return point;
  };
  std::vector<Picture> glyphs(points.size());
  std::vector<std::array<int, 3>> metrics(points.size());  // xoffset, yoffset, xadvance
  for (size_t i = 0; i < points.size(); ++i) {
    std::string text = escapeText(utf8(drawnAs(points[i])));
    Picture drawn = renderSvg(glyphSvg(font, canvas, text), canvas.width, canvas.height);
    Box ink = opaqueBox(drawn);
    // Twice the glyph ends one advance further right than once, whatever its side bearings.
    Box once = inkBox(glyphSvg(font, canvas, text), "g", canvas.width, canvas.height);
    Box twice = inkBox(glyphSvg(font, canvas, text + text), "g", canvas.width, canvas.height);
    double advance = (twice.x + twice.width) - (once.x + once.width);
    if (points[i] == ' ') advance = font.size * 0.3;
    Picture cropped{static_cast<int>(ink.width), static_cast<int>(ink.height), {}};
    cropped.pixels.resize(static_cast<size_t>(cropped.width) * cropped.height);
    for (int y = 0; y < cropped.height; ++y) {
      for (int x = 0; x < cropped.width; ++x) {
        cropped.pixels[static_cast<size_t>(y) * cropped.width + x] =
            drawn.pixels[static_cast<size_t>(y + ink.y) * drawn.width + x + static_cast<int>(ink.x)];
      }
    }
    glyphs[i] = std::move(cropped);
    metrics[i] = {static_cast<int>(std::lround(ink.x - canvas.left)), static_cast<int>(std::lround(ink.y - lineTop)),
                  static_cast<int>(std::lround(advance + stroke * 0.5))};
  }

  std::vector<std::pair<std::string, const Picture*>> named;
  for (size_t i = 0; i < points.size(); ++i) named.push_back({std::to_string(points[i]), &glyphs[i]});
  Atlas atlas = packPictures(named);

  Json::Value description;
  description["texture"] = textureName;
  description["lineHeight"] = lineHeight;
  description["base"] = base;
  description["size"] = font.size;
  Json::Value& table = description["glyphs"];
  for (size_t i = 0; i < points.size(); ++i) {
    const Placement& at = atlas.placements[i];
    Json::Value glyph(Json::arrayValue);
    for (int value : {at.x, at.y, at.width, at.height, metrics[i][0], metrics[i][1], metrics[i][2]})
      glyph.append(value);
    table[std::to_string(points[i])] = glyph;
  }
  return {std::move(atlas.texture), compactJson(description)};
}

}  // namespace skin
