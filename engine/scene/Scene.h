#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is shown: the size of the design resolution, positioned by its lower left corner.
class Scene : public Node {
 public:
  static Scene* create();
  virtual bool init();
};

/// A full-window node whose position, like a scene's, names its lower left corner unless told otherwise.
class Layer : public Node {
 public:
  static Layer* create();
  virtual bool init();
};

}  // namespace engine
