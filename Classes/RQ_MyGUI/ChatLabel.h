#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

/// A chat or tip bubble: the text wrapped at a number of columns on a bubble picture that grows around it. Each
/// variant points its tail another way; the bubble anchor says where the node's origin lies on the bubble, so
/// that a seat can put the origin on the speaker.
class ChatLabel : public engine::Node {
 public:
  static constexpr float kLeastWidth = 74;

  static ChatLabel* create();
  bool init();

  /// The bubble anchor used by the next `setContext*` call; it is not the node's own anchor.
  void setAnchorPoint(engine::Vec2 anchor) { bubbleAnchor_ = anchor; }

  void setContextLL(const std::string& text, int columns);
  void setContextRR(const std::string& text, int columns);
  void setContextLT(const std::string& text, int columns);
  void setContextLB(const std::string& text, int columns);
  void setContextRB(const std::string& text, int columns);
  /// Does nothing.
  void setContextRT(const std::string&, int) {}

  static engine::NineSlice* create9SpriteByOrginPoint(const char* file, float width, float height, int capX, int capY);

  engine::Label* label() const { return label_; }
  engine::NineSlice* bubble() const { return bubble_; }

  struct Variant;

 private:
  void build(const Variant& variant, const std::string& text, int columns);

  engine::Vec2 bubbleAnchor_{0.5f, 0.5f};
  engine::Label* label_ = nullptr;       // a child
  engine::NineSlice* bubble_ = nullptr;  // a child
};
