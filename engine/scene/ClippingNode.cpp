/*
 * Limits the drawing of a node's children to a stencil's shape or to a rectangle. The stencil is
 * held outside the child list, so the enter, exit and cleanup calls that children get from Node
 * are passed to it by hand here.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  node->init();
  node->setStencil(stencil);
  return static_cast<ClippingNode*>(node->autorelease());
}

ClippingNode::~ClippingNode() = default;

bool ClippingNode::init() { return true; }

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_.get()) return;
  // The old stencil must exit before the assignment, which may release the last reference to it.
  if (stencil_ && isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && isRunning()) {
    // A node already running will not get onEnter again, so a stencil set late is brought to the
    // running state here.
    stencil_->onEnter();
    stencil_->onEnterTransitionDidFinish();
  }
  markChanged();
}

void ClippingNode::setAlphaThreshold(float threshold) {
  alphaThreshold_ = threshold;
  markChanged();
}

void ClippingNode::setInverted(bool inverted) {
  inverted_ = inverted;
  markChanged();
}

void ClippingNode::setClippingRegion(const Rect& region) {
  hasRegion_ = true;
  region_ = region;
  markChanged();
}

void ClippingNode::clearClippingRegion() {
  hasRegion_ = false;
  markChanged();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentTransform) {
  if (!isVisible()) return;
  if (stencil_) {
    // The stencil is visited as a child would be, with this node's transform already applied,
    // while Node::visit is given the parent's transform.
    const Affine transform = nodeToParentTransform().then(parentTransform);
    renderer.beginStencil(alphaThreshold_, inverted_);
    stencil_->visit(renderer, transform);
    renderer.endStencil();
    // The children are drawn between endStencil and popStencil, while the finished shape is in
    // force. A stencil takes precedence over a region.
    Node::visit(renderer, parentTransform);
    renderer.popStencil();
  } else if (hasRegion_) {
    const Affine transform = nodeToParentTransform().then(parentTransform);
    renderer.pushScissor(transform.apply(region_));
    Node::visit(renderer, parentTransform);
    renderer.popScissor();
  } else {
    Node::visit(renderer, parentTransform);
  }
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::cleanup() {
  if (stencil_) stencil_->cleanup();
  Node::cleanup();
}

}  // namespace engine
