/*
 * Reads the scene tree the way a player would see it. One walk lists the visible nodes in drawing
 * order, and both the path search and the text search run over that list, so they agree on what
 * counts as visible. The remaining functions describe a single node: its text, its picture and its
 * box in the scene's space. The lists hold plain pointers, so they are good only until the scene
 * next changes.
 */
#include "tests/support/Nodes.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace harness {

namespace {

// The same walk as Node::visit: children below z 0, the node, then the rest.
void collect(engine::Node* node, std::vector<engine::Node*>& into) {
  // A hidden node takes its whole subtree with it, whatever the children's own flags say.
  if (!node->isVisible()) return;
  const auto& children = node->getChildren();
  std::size_t i = 0;
  // Relies on the children being sorted by z: it stops at the first one at 0 or above, and the
  // last loop takes the rest unchecked. Children at -1, 0 and 2 give -1, the node, 0, 2.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], into);
  into.push_back(node);
  for (; i < children.size(); ++i) collect(children[i], into);
}

// The parts are views into the path, whose characters must outlive them. Empty parts are dropped,
// so "/A//B" gives A and B.
std::vector<std::string_view> partsOf(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

bool matches(engine::Node* node, const std::vector<std::string_view>& parts) {
  if (parts.empty() || node->getName() != parts.back()) return false;
  std::size_t next = parts.size() - 1;  // the parts still to find, going up
  // Taking the nearest ancestor that fits is enough, as it leaves the most ancestors for the parts
  // still to find. For A/B/C, a node C below X, B, Y and A counts next from 2 to 1 at B and to 0
  // at A. The climb may go above the root that the search began from.
  for (engine::Node* up = node->getParent(); up && next > 0; up = up->getParent()) {
    if (up->getName() == parts[next - 1]) --next;
  }
  return next == 0;
}

std::string pictureOf(engine::Node* node) {
  if (auto* button = dynamic_cast<engine::Button*>(node)) return button->getNormalFile();
  if (auto* image = dynamic_cast<engine::ImageView*>(node)) return image->getTextureFile();
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
    // A frame without a name says nothing about the picture, so the texture's path is used
    // instead.
    if (auto* frame = sprite->getSpriteFrame(); frame && !frame->getName().empty()) return frame->getName();
    if (auto* texture = sprite->getTexture()) return texture->path();
  }
  return {};
}

}  // namespace

std::vector<engine::Node*> visibleNodes(engine::Node* root) {
  std::vector<engine::Node*> nodes;
  if (root) collect(root, nodes);
  return nodes;
}

engine::Node* findVisible(engine::Node* root, std::string_view path) {
  const auto parts = partsOf(path);
  const auto nodes = visibleNodes(root);
  // Searched from the back, because the node drawn last lies on top.
  auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](engine::Node* node) { return matches(node, parts); });
  return found == nodes.rend() ? nullptr : *found;
}

bool shows(engine::Node* root, std::string_view nameOrText) {
  for (engine::Node* node : visibleNodes(root)) {
    if (node->getName() == nameOrText) return true;
    // Names must match in full, texts only in part. Without the check for empty, every node's text
    // would count as a match.
    if (!nameOrText.empty() && textOf(node).find(nameOrText) != std::string::npos) return true;
  }
  return false;
}

std::string textOf(engine::Node* node) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
  if (auto* text = dynamic_cast<engine::Text*>(node)) return text->getString();
  if (auto* text = dynamic_cast<engine::TextBMFont*>(node)) return text->getString();
  if (auto* text = dynamic_cast<engine::TextAtlas*>(node)) return text->getString();
  if (auto* field = dynamic_cast<engine::TextField*>(node)) return field->getShownText();
  if (auto* button = dynamic_cast<engine::Button*>(node)) return button->getTitleText();
  return {};
}

engine::Rect worldBox(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  const engine::Affine toWorld = node->nodeToWorldTransform();
  // All four corners are needed, since a rotated or mirrored node's origin need not stay at the
  // lower left. A 100 by 40 node turned a quarter gives a box 40 wide and 100 high.
  const engine::Vec2 corners[] = {toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                                  toWorld.apply({0, size.height}), toWorld.apply({size.width, size.height})};
  // Starts from a real corner; starting from zero would stretch the box to the scene's origin.
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const auto& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  return {left, bottom, right - left, top - bottom};
}

NodeView viewOf(engine::Node* node) {
  // Null for a plain node such as a label or sprite, which is then reported as not touchable.
  auto* widget = dynamic_cast<engine::Widget*>(node);
  return {.name = node->getName(),
          .text = textOf(node),
          .picture = pictureOf(node),
          .box = worldBox(node),
          .touchable = widget && widget->isTouchEnabled() && widget->isVisibleInTree()};
}

}  // namespace harness
