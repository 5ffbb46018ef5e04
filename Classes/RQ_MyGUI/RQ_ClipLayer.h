#pragma once

#include "engine/scene/Scene.h"

/// A layer that shows its children only inside its clip rectangle, from its own origin, by scissor: cheap, and
/// enough for the lists and pagers that scroll inside it.
class RQ_ClipLayer : public engine::Layer {
 public:
  static constexpr int kDebugTag = 100;

  static RQ_ClipLayer* create(engine::Size size);
  using engine::Layer::init;
  bool init(engine::Size size);

  void setClipSize(engine::Size size);
  engine::Size getClipSize() const { return clipSize_; }
  /// A faint red over the clip rectangle, to see it while laying a screen out.
  void showDebug(bool show);

  void visit(engine::Renderer& renderer, const engine::Affine& parentTransform) override;

 private:
  engine::Size clipSize_;
};
