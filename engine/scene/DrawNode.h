#pragma once

#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shapes in plain colour, kept until cleared: convex polygons, rectangles, dots and segments. Used as stencils
/// as well as for drawing. Colours are straight alpha; the node's opacity fades them all.
class DrawNode : public Node {
 public:
  static DrawNode* create();

  /// A convex polygon; a border of `borderWidth` points when it is above 0.
  void drawPolygon(const Vec2* points, int count, Color4F fill, float borderWidth, Color4F border);
  void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
  void drawRect(Vec2 origin, Vec2 destination, Color4F color);
  void drawSolidCircle(Vec2 centre, float radius, int segments, Color4F color);
  void drawDot(Vec2 position, float radius, Color4F color) { drawSolidCircle(position, radius, 32, color); }
  void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
  void clear();

  void setBlendMode(BlendMode blend);
  void draw(Renderer& renderer, const Affine& transform) override;

 protected:
  DrawNode() = default;

 private:
  struct Triangle {
    Vec2 corners[3];
    Color4F color;
  };
  void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color);

  std::vector<Triangle> triangles_;
  BlendMode blend_;
};

}  // namespace engine
