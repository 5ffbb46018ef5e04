/*
 * Chooses a power-of-two texture width, fills it shelf by shelf and copies the pictures in, while
 * placements keep the caller's order.
 */
#include "skin/builder/Packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skin {

Atlas packPictures(const std::vector<std::pair<std::string, const Picture*>>& pictures, int gap) {
  Atlas atlas;
  double area = 0;
  int widest = 1;
  for (auto& [name, picture] : pictures) {
    area += double(picture->width + gap) * (picture->height + gap);
    widest = std::max(widest, picture->width + gap);
  }
  // Holding the widest picture plus gap means a picture always fits an empty shelf. Two pictures
  // of 100x50 with gap 2 need 10608 pixels, 12199 with the allowance, so 64 grows to 128; the
  // second picture then starts a shelf at y 52.
  int width = 64;
  while (width < widest || double(width) * width < area * 1.15) width *= 2;

  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return pictures[a].second->height > pictures[b].second->height; });
  atlas.placements.resize(pictures.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t index : order) {
    const Picture& picture = *pictures[index].second;
    if (x + picture.width > width) {
      x = 0;
      y += shelf + gap;
      shelf = 0;
    }
    atlas.placements[index] = {pictures[index].first, x, y, picture.width, picture.height};
    x += picture.width + gap;
    shelf = std::max(shelf, picture.height);
  }
  // At least 1, so that an empty list still gives a texture with a row.
  int height = std::max(1, y + shelf);
  atlas.texture = {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0)};
  for (size_t i = 0; i < pictures.size(); ++i) {
    copyInto(atlas.texture, *pictures[i].second, atlas.placements[i].x, atlas.placements[i].y);
  }
  return atlas;
}

}  // namespace skin
