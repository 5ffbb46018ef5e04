#pragma once

#include "engine/scene/ClippingNode.h"

/// A node that shows its content only inside a circle of the radius around the clipping point.
class CirCularNode : public engine::Node {
 public:
  static constexpr int kClipTag = 312;
  static constexpr int kClipZ = 80000;

  static CirCularNode* create(float radius, engine::Vec2 point);
  /// Also moves the node to (0, 0) and makes it the content.
  static CirCularNode* create(float radius, engine::Node* node, engine::Vec2 point);
  bool init(float radius, engine::Vec2 point);

  void setClipNode(engine::Node* node);
  engine::Node* getClipNode() const { return content_.get(); }
  engine::ClippingNode* clipper() const { return clipper_; }

 private:
  engine::ClippingNode* clipper_ = nullptr;  // a child
  engine::RefPtr<engine::Node> content_;
};

/// A clipping node whose shape is a circle of the radius around its origin.
class CirCularNode2 : public engine::ClippingNode {
 public:
  static CirCularNode2* create(float radius);
  static CirCularNode2* create(float radius, engine::Node* node);
  using engine::ClippingNode::init;
  bool init(float radius);

  void setClipNode(engine::Node* node);
};
