#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a system-font text is set. Sizes are in design points, which the text is rasterised at.
struct TextStyle {
  std::string fontName = "Arial";
  float fontSize = 20;
  /// A width above 0 wraps the text there; a height above 0 fixes the box, cutting what does not fit.
  Size dimensions;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  Color4B color{255, 255, 255, 255};
  int outline = 0;
  Color4B outlineColor{0, 0, 0, 255};
  bool shadow = false;
  Color4B shadowColor{0, 0, 0, 128};
  Vec2 shadowOffset{2, -2};
};

/// A text drawn into straight-alpha RGBA, top row first. `size` is the text's box; the picture may reach past it
/// (a shadow does), so it is placed with its lower left corner at `origin` in the box's space.
struct RenderedText {
  Size size;
  Vec2 origin;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  int lines = 0;
};

/// Sets and draws a text. Every font name but Smiley Sans (and a font file given by its path) is Noto Sans CJK
/// SC, so Chinese, Latin and digits are measured and drawn by the same font wherever the text comes from. Any thread
/// may call it and measureText for a font named by its family, and they set one text at a time; a font file given by
/// its path is looked up in the resource folders, which only the main thread reads.
RenderedText renderText(std::string_view text, const TextStyle& style);
/// The same without the picture: the sizes, origin and lines only, with `rgba` empty.
RenderedText measureText(std::string_view text, const TextStyle& style);

/// The font file that a font name stands for; empty when the system has none.
std::string fontFileFor(std::string_view fontName, int* faceIndex);

}  // namespace engine
