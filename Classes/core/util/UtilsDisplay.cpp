#include "core/util/Utils.h"
#include "engine/scene/NineSlice.h"

engine::NineSlice* Utils::create9SpriteByOrginPoint(const char* picture, float width, float height, int x, int y) {
  if (picture == nullptr) return nullptr;
  // A 1 x 1 centre: the picture grows from that one point and keeps the rest as drawn.
  engine::Rect centre{static_cast<float>(x), static_cast<float>(y), 1, 1};
  engine::NineSlice* slice = engine::NineSlice::create(picture, centre);
  if (slice) slice->setPreferredSize({width, height});
  return slice;
}
