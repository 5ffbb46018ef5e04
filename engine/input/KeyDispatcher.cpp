/*
 * Routes the back and menu keys to the last added node that is still running, and typed text to a
 * focus kept apart from that list. Both are held by weak references, so a node may die without
 * unregistering. Each dispatch takes a strong reference for the length of the call, since the
 * callback may let go of the node.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void KeyDispatcher::add(Node* node) {
  if (!node) return;
  remove(node);
  nodes_.push_back({node, node});
}

void KeyDispatcher::remove(Node* node) {
  // Matched by address, which still identifies an entry once its weak reference reads null;
  // entries whose node is gone are swept out along the way.
  std::erase_if(nodes_, [node](const Entry& e) { return e.address == node || !e.node; });
}

void KeyDispatcher::removeAll() {
  nodes_.clear();
  focus_.reset();
}

Node* KeyDispatcher::topmost() {
  std::erase_if(nodes_, [](const Entry& e) { return !e.node; });
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    Node* node = it->node.get();
    if (node->isRunning()) return node;
  }
  return nullptr;
}

bool KeyDispatcher::dispatchBack() {
  RefPtr<Node> node(topmost());
  if (!node) return false;
  node->keyBackClicked();
  return true;
}

bool KeyDispatcher::dispatchMenu() {
  RefPtr<Node> node(topmost());
  if (!node) return false;
  node->keyMenuClicked();
  return true;
}

TextReceiver* KeyDispatcher::receiver() const { return dynamic_cast<TextReceiver*>(focus_.get()); }

void KeyDispatcher::setTextFocus(Node* node) {
  if (node == focus_.get()) return;
  RefPtr<Node> old(focus_.get());
  TextReceiver* lost = receiver();
  // The focus moves before the old receiver is told, so onFocusLost already sees the new state,
  // and releasing its own focus from there does nothing.
  focus_ = dynamic_cast<TextReceiver*>(node) ? node : nullptr;
  if (lost) lost->onFocusLost();
}

void KeyDispatcher::releaseTextFocus(Node* node) {
  if (node && node == focus_.get()) setTextFocus(nullptr);
}

void KeyDispatcher::dispatchText(std::string_view text) {
  RefPtr<Node> keep(focus_.get());
  if (TextReceiver* r = receiver()) r->insertText(text);
}

void KeyDispatcher::dispatchBackspace() {
  RefPtr<Node> keep(focus_.get());
  if (TextReceiver* r = receiver()) r->deleteBackward();
}

void KeyDispatcher::dispatchComposition(std::string_view text) {
  RefPtr<Node> keep(focus_.get());
  if (TextReceiver* r = receiver()) r->setComposition(text);
}

void KeyDispatcher::dispatchReturn() {
  RefPtr<Node> keep(focus_.get());
  if (TextReceiver* r = receiver()) r->onReturn();
}

}  // namespace engine
