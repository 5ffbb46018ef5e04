#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws what of a tree shows ahead of the frame that shows it: each visible node alone, in the order a frame draws
/// them, into a list that is thrown away, a few a call. A text makes its picture at its first draw, so the texts thus
/// take their places on the shared pages as that frame would have given them; one that changes before it is drawn
/// again then, as it would be.
class DrawAhead {
 public:
  /// Lists what of `root` shows now, at the first call, and draws from there until `until`, or past the first node
  /// for at most `slice`; true once all of it is drawn.
  bool drawSome(Node* root, std::chrono::steady_clock::time_point until, std::chrono::microseconds slice);
  /// Lets go of what is left to draw.
  void clear();

 private:
  void list(Node* node);

  bool listed_ = false;
  std::vector<WeakRef<Node>> toDraw_;
  std::size_t drawn_ = 0;
};

}  // namespace engine
