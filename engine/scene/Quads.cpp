/*
 * Turns boxes and triangles into vertices already transformed, with premultiplied colours. The
 * colour overloads narrow step by step to the tint version, where the multiplication by alpha
 * happens.
 */
#include "engine/scene/Quads.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

TexCoords texCoordsOf(const Texture& texture, const Rect& rect) {
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  return {rect.minX() / w, rect.minY() / h, rect.maxX() / w, rect.maxY() / h};
}

Color4B vertexColor(Color3B tint, uint8_t opacity) {
  const unsigned a = opacity;
  // Adding 127 rounds to nearest: 101 at opacity 128 gives 51, where plain division would give 50.
  return {static_cast<uint8_t>((tint.r * a + 127) / 255), static_cast<uint8_t>((tint.g * a + 127) / 255),
          static_cast<uint8_t>((tint.b * a + 127) / 255), opacity};
}

Color4B vertexColor(Color4B color, uint8_t opacity) {
  // The alphas are combined first, so the channels are multiplied once by the final alpha.
  const auto a = static_cast<uint8_t>((color.a * unsigned{opacity} + 127) / 255);
  return vertexColor(Color3B{color.r, color.g, color.b}, a);
}

Color4B vertexColor(Color4F color, uint8_t opacity) {
  // Without the clamp, a channel outside 0 to 1 would not fit the byte.
  auto byte = [](float f) { return static_cast<uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
  return vertexColor(Color4B{byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, opacity);
}

namespace {
Vertex vertex(const Affine& t, float x, float y, float u, float v, Color4B c) {
  const Vec2 p = t.apply(Vec2{x, y});
  return {p.x, p.y, u, v, c.r, c.g, c.b, c.a};
}
}  // namespace

Quad makeQuad(const Affine& t, const Rect& box, const TexCoords& uv, Color4B c) {
  // Corners go lower left, lower right, upper left, upper right; the bottom pair takes v1 because
  // v grows downwards.
  return {{vertex(t, box.minX(), box.minY(), uv.u0, uv.v1, c), vertex(t, box.maxX(), box.minY(), uv.u1, uv.v1, c),
           vertex(t, box.minX(), box.maxY(), uv.u0, uv.v0, c), vertex(t, box.maxX(), box.maxY(), uv.u1, uv.v0, c)}};
}

Quad makeTriangle(const Affine& t, const Vec2 (&p)[3], const Vec2 (&uv)[3], Color4B c) {
  const Vertex last = vertex(t, p[2].x, p[2].y, uv[2].x, uv[2].y, c);
  return {{vertex(t, p[0].x, p[0].y, uv[0].x, uv[0].y, c), vertex(t, p[1].x, p[1].y, uv[1].x, uv[1].y, c), last, last}};
}

}  // namespace engine
