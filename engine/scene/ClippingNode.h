#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a shape. With a stencil node, the shape is what the stencil draws (texels whose
/// alpha is at or below the threshold do not count, unless the threshold is 1), or everything else when inverted.
/// Without one, and with a clipping region set, the shape is that rectangle of the node's own space, clipped by
/// the scissor, which is cheaper.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);

  /// The stencil is not a child: it is drawn only to mark the shape, and runs its actions while this node runs.
  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setAlphaThreshold(float threshold);
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setInverted(bool inverted);
  bool isInverted() const { return inverted_; }

  void setClippingRegion(const Rect& region);
  void clearClippingRegion();
  bool hasClippingRegion() const { return hasRegion_; }
  const Rect& getClippingRegion() const { return region_; }

  void visit(Renderer& renderer, const Affine& parentTransform) override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

  bool init();

 protected:
  ClippingNode() = default;
  ~ClippingNode() override;

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
  bool hasRegion_ = false;
  Rect region_;
};

}  // namespace engine
