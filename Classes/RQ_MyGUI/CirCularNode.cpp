#include "RQ_MyGUI/CirCularNode.h"

#include <cmath>
#include <vector>

#include "engine/scene/DrawNode.h"

namespace {

constexpr float kDegree = 3.14159265f / 180;

/// A filled circle as a polygon of `points` corners, one a degree.
engine::DrawNode* circle(float radius, int points, engine::Color4F colour) {
  std::vector<engine::Vec2> corners;
  corners.reserve(static_cast<std::size_t>(points));
  for (int t = 0; t < points; ++t) {
    corners.push_back({radius * std::cos(t * kDegree), radius * std::sin(t * kDegree)});
  }
  engine::DrawNode* shape = engine::DrawNode::create();
  shape->drawPolygon(corners.data(), points, colour, 1, colour);
  return shape;
}

}  // namespace

CirCularNode* CirCularNode::create(float radius, engine::Vec2 point) {
  return engine::createWith<CirCularNode>(radius, point);
}

CirCularNode* CirCularNode::create(float radius, engine::Node* node, engine::Vec2 point) {
  CirCularNode* made = create(radius, point);
  if (made && node) {
    node->setPosition(0, 0);
    made->setClipNode(node);
  }
  return made;
}

bool CirCularNode::init(float radius, engine::Vec2 point) {
  clipper_ = engine::ClippingNode::create(circle(radius, 1440, {1, 1, 1, 1}));
  clipper_->setPosition(point);
  addChild(clipper_, kClipZ, kClipTag);
  return true;
}

void CirCularNode::setClipNode(engine::Node* node) {
  content_ = node;
  clipper_->setInverted(false);
  if (node) clipper_->addChild(node);
}

CirCularNode2* CirCularNode2::create(float radius) { return engine::createWith<CirCularNode2>(radius); }

CirCularNode2* CirCularNode2::create(float radius, engine::Node* node) {
  CirCularNode2* made = create(radius);
  if (made) made->setClipNode(node);
  return made;
}

bool CirCularNode2::init(float radius) {
  if (!ClippingNode::init()) return false;
  setStencil(circle(radius, 360, {0, 1, 0, 1}));
  return true;
}

void CirCularNode2::setClipNode(engine::Node* node) {
  if (node) addChild(node);
}
