#pragma once

#include <string>
#include <vector>

#include "skin/builder/Picture.h"

namespace skin {

struct Placement {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
};

/// Pictures placed on one texture.
struct Atlas {
  Picture texture;
  std::vector<Placement> placements;  // in the order given
};

/// Packs the pictures on shelves, tallest first, with a gap that keeps neighbours from bleeding into one another
/// when the engine filters the texture.
Atlas packPictures(const std::vector<std::pair<std::string, const Picture*>>& pictures, int gap = 2);

}  // namespace skin
