#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace kit {

/// Whether the touch lies in the node's bounding box, in its parent's space: how the kit's own widgets tell a touch
/// on them from one beside them.
inline bool touchInside(const engine::Node& node, const engine::Touch& touch) {
  const engine::Node* parent = node.getParent();
  engine::Vec2 point = parent ? parent->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
  return node.getBoundingBox().contains(point);
}

}  // namespace kit
