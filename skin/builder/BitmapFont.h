#pragma once

#include <string>

#include "skin/builder/Picture.h"
#include "skin/builder/Recipes.h"

namespace skin {

struct BitmapFont {
  Picture texture;
  std::string description;  // the .fnt text
};

/// Draws each character with a gradient fill over an outline and packs them on one texture named `textureName`.
BitmapFont renderBitmapFont(const FontRecipe& recipe, const std::string& textureName);

/// The code points of UTF-8 text; throws std::runtime_error on malformed text.
std::vector<char32_t> codePoints(const std::string& text);

}  // namespace skin
