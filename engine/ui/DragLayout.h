#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A clipped window onto an inner container that the finger drags. Its motion runs in whole frames of 1/60 s,
/// whatever the step, so that stepped time gives the same path at any frame rate.
class DragLayout : public Layout {
 public:
  bool init() override;
  Layout* getInnerContainer() const { return inner_.get(); }

  void onTouchEnded(Vec2 world) override;
  void onTouchCancelled(Vec2 world) override;
  void update(float dt) override;

 protected:
  /// The finger has come off, or the touch was taken away.
  virtual void letGo() = 0;
  /// One frame of 1/60 s.
  virtual void step() = 0;

  RefPtr<Layout> inner_;

 private:
  float pendingSeconds_ = 0;
};

}  // namespace engine
