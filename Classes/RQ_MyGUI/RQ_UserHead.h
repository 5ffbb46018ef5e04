#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class ClippingNode;
class Sprite;
}  // namespace engine

/// A head picture cut by the head mask, with a border, centred on the point it is placed at.
class RQ_UserHead : public engine::Layer {
 public:
  static constexpr const char* kDefaultHead = "zjh_comm/mm.png";
  static constexpr const char* kMask = "Common/head_mask.png";
  static constexpr float kMaskSize = 120;

  static RQ_UserHead* create();
  bool init() override;

  /// The node becomes the head, and the head takes its width.
  void setHeadNode(engine::Node* node);
  /// A non-zero kind draws the gold border, 0 the plain one.
  void setBorder(int kind);
  /// The player's own avatar at the size; the other arguments are not used.
  void setHead(int, const std::string& name, int, float size);
  /// Centres the head on the point.
  void setPostion(engine::Vec2 point);
  void setClickEvent() {}

  float width() const { return width_; }
  engine::Node* head() const { return head_; }
  engine::Sprite* border() const { return border_; }

 private:
  float width_ = kMaskSize;
  engine::ClippingNode* clipper_ = nullptr;  // a child
  engine::Node* stencil_ = nullptr;          // kept by the clipper
  engine::Node* head_ = nullptr;             // in the clipper
  engine::Sprite* border_ = nullptr;         // a child
};
