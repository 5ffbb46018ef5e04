/*
 * Reduces every shape to coloured triangles in the node's own space and keeps them in one list.
 * Outlines become thin rectangles through drawSegment. Drawing replays the list in the order
 * shapes were added, so later shapes land on top, and transform and opacity are applied only then.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Quads.h"

namespace engine {

DrawNode* DrawNode::create() { return static_cast<DrawNode*>((new DrawNode())->autorelease()); }

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color) {
  triangles_.push_back({{a, b, c}, color});
  markChanged();
}

void DrawNode::drawPolygon(const Vec2* points, int count, Color4F fill, float borderWidth, Color4F border) {
  if (!points || count < 3) return;
  if (fill.a > 0) {
    // A fan around the first point: five points give (0,1,2), (0,2,3) and (0,3,4). This fills the
    // outline correctly only when it is convex.
    for (int i = 1; i + 1 < count; ++i) addTriangle(points[0], points[i], points[i + 1], fill);
  }
  if (borderWidth > 0 && border.a > 0) {
    // The modulo joins the last point back to the first. drawSegment takes a half-width, so the
    // border is centred on the edge.
    for (int i = 0; i < count; ++i) drawSegment(points[i], points[(i + 1) % count], borderWidth / 2, border);
  }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
  const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  drawPolygon(corners, 4, color, 0, {});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4F color) {
  const Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  for (int i = 0; i < 4; ++i) drawSegment(corners[i], corners[(i + 1) % 4], 0.5f, color);
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, int segments, Color4F color) {
  // Fewer than three segments would enclose no area.
  segments = std::max(segments, 3);
  Vec2 previous{centre.x + radius, centre.y};
  for (int i = 1; i <= segments; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    const Vec2 next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    addTriangle(centre, previous, next, color);
    previous = next;
  }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
  const Vec2 along = to - from;
  const float length = along.length();
  // Returning on zero length also avoids the division by it below.
  if (length <= 0 || radius <= 0) return;
  // A vector across the segment, as long as the radius. From (0,0) to (10,0) with radius 2 it is
  // (0,2), so the rectangle spans y from -2 to 2 and the ends are not extended.
  const Vec2 side = Vec2{-along.y, along.x} * (radius / length);
  addTriangle(from - side, from + side, to + side, color);
  addTriangle(from - side, to + side, to - side, color);
}

void DrawNode::clear() {
  if (triangles_.empty()) return;
  triangles_.clear();
  markChanged();
}

void DrawNode::setBlendMode(BlendMode blend) {
  blend_ = blend;
  markChanged();
}

void DrawNode::draw(Renderer& renderer, const Affine& transform) {
  // The quads carry no texture, so all texture coordinates can be zero.
  static constexpr Vec2 kPlain[3] = {};
  for (const Triangle& triangle : triangles_) {
    renderer.addQuad(makeTriangle(transform, triangle.corners, kPlain, vertexColor(triangle.color, getOpacity())),
                     nullptr, blend_);
  }
}

}  // namespace engine
