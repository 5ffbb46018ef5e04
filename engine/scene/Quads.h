#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

/// Texture coordinates of a rectangle: (u0, v0) at its top left, (u1, v1) at its bottom right.
struct TexCoords {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// The coordinates of `rect`, in the texture's pixels from its top left corner.
TexCoords texCoordsOf(const Texture& texture, const Rect& rect);

/// The premultiplied colour of a node: its tint, faded by its opacity.
Color4B vertexColor(Color3B tint, uint8_t opacity);
/// A straight colour, faded by an opacity, premultiplied.
Color4B vertexColor(Color4B color, uint8_t opacity);
Color4B vertexColor(Color4F color, uint8_t opacity);

/// The quad of `box` (in the node's space) under `transform`, showing `coords`.
Quad makeQuad(const Affine& transform, const Rect& box, const TexCoords& coords, Color4B color);
/// A triangle as a quad whose last two corners are the same.
Quad makeTriangle(const Affine& transform, const Vec2 (&points)[3], const Vec2 (&coords)[3], Color4B color);

}  // namespace engine
