/*
 * Small value types for 2D layout and drawing: points, sizes, rectangles, colours and affine
 * transforms. A rectangle is stored as an origin and a size; its edges are derived on demand, and
 * the tests and combinations of rectangles work on those edges. Transforms are chained with
 * `then`, undone with `inverse`, and carry either a point or a whole rectangle.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
};

// Sizes are expected to be zero or more, and nothing here normalises them: with a negative width
// `maxX` lies left of `minX`, and `contains` is false for every point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr Rect(float x, float y, float w, float h) : origin{x, y}, size{w, h} {}

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  // All four edges count as inside, so a point on the border shared by two neighbours is in both.
  constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
  constexpr bool intersects(const Rect& r) const {
    // Rectangles that merely touch do intersect, though their `intersection` then has no area.
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
  constexpr Rect intersection(const Rect& r) const {
    float x0 = std::max(minX(), r.minX()), y0 = std::max(minY(), r.minY());
    float x1 = std::min(maxX(), r.maxX()), y1 = std::min(maxY(), r.maxY());
    // Clamping keeps the size from going negative when the two lie apart: spans 0 to 4 and 6 to 9
    // give x0 = 6 and x1 = 4, hence a width of 0 at 6.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  // An empty rectangle still counts by its origin: a default one united with (10, 10, 5, 5) gives
  // (0, 0, 15, 15). Bounds gathered in a loop should therefore start from the first real
  // rectangle.
  constexpr Rect united(const Rect& r) const {
    float x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
    float x1 = std::max(maxX(), r.maxX()), y1 = std::max(maxY(), r.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  // Only declared here, because the type is still incomplete inside its own body; the definitions
  // follow it.
  static const Color3B kWhite, kBlack;
};
inline constexpr Color3B Color3B::kWhite{255, 255, 255};
inline constexpr Color3B Color3B::kBlack{0, 0, 0};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This transform after `parent`: a point goes first through this, then through the parent.
  constexpr Affine then(const Affine& parent) const {
    // For example, a move by 10 along x followed by a parent that doubles gives a = 2 and tx = 20,
    // so x = 1 lands on 22, the same as (1 + 10) * 2.
    return {parent.a * a + parent.c * b,
            parent.b * a + parent.d * b,
            parent.a * c + parent.c * d,
            parent.b * c + parent.d * d,
            parent.a * tx + parent.c * ty + parent.tx,
            parent.b * tx + parent.d * ty + parent.ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, cannot be undone; the identity is
    // returned instead of dividing by zero.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The move is undone through the inverted matrix: for a scale of 2 with tx = 10 the result has
    // a = 0.5 and tx = -5, which takes 16 back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  /// The bounding box of a rectangle after the transform.
  Rect apply(const Rect& r) const {
    // All four corners are needed, since a rotation or a flip can make any of them the extreme
    // one. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes (0, 0, 4, 2) to (-2, 0, 2, 4).
    Vec2 p[4] = {apply(r.origin), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                 apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine
