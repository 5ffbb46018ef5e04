#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace harness {

/// One node as the player sees it.
struct NodeView {
  std::string name;
  std::string text;     // what a label, text widget, text field (masked as shown) or button title shows
  std::string picture;  // the file or sheet frame it draws
  engine::Rect box;     // in design points, origin lower left
  bool touchable = false;
};

/// The visible nodes below `root` (the root included), in drawing order: the last one is the topmost.
std::vector<engine::Node*> visibleNodes(engine::Node* root);
/// The topmost visible node whose name is the last part of `path` ("A/B/C"), with ancestors that carry the other
/// parts in that order (not necessarily as direct parents); null when there is none.
engine::Node* findVisible(engine::Node* root, std::string_view path);
/// True when a visible node has that name, or a visible text holds it.
bool shows(engine::Node* root, std::string_view nameOrText);

NodeView viewOf(engine::Node* node);
std::string textOf(engine::Node* node);
/// The node's box in the scene's space.
engine::Rect worldBox(engine::Node* node);

/// The first child of class T of the scene, or null.
template <class T>
T* childOf(engine::Scene* scene) {
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}

/// The scene's child with that tag when it is of class T, or null.
template <class T>
T* childOf(engine::Scene* scene, int tag) {
  return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
}

}  // namespace harness
