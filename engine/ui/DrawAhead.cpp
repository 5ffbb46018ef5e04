/*
 * Lists the visible nodes of a tree once, then draws them one by one into a throwaway renderer
 * over as many calls as the time allows. The position in the list is kept between calls, so each
 * call goes on where the last one stopped.
 */
#include "engine/ui/DrawAhead.h"

#include <algorithm>
#include <utility>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

bool DrawAhead::drawSome(Node* root, std::chrono::steady_clock::time_point until, std::chrono::microseconds slice) {
  if (!listed_) {
    listed_ = true;
    if (root) list(root);
  }
  Renderer thrownAway;
  thrownAway.begin(Rect({}, Director::getInstance()->getWinSize()));
  until = std::min(until, std::chrono::steady_clock::now() + slice);
  while (drawn_ < toDraw_.size()) {
    // The list holds weak references, so a node that has gone since the listing is passed over.
    if (Node* node = toDraw_[drawn_++].get()) node->draw(thrownAway, Affine::identity());
    // Looked at after the draw, so a call whose time is already up still moves on by one entry.
    if (std::chrono::steady_clock::now() >= until) break;
  }
  return drawn_ >= toDraw_.size();
}

void DrawAhead::clear() {
  // listed_ stays set, so a later drawSome finds an empty list, lists nothing and returns true.
  std::exchange(toDraw_, {});
  drawn_ = 0;
}

// In the order a frame draws them: the children behind it, the node, then the others, each by its z.
void DrawAhead::list(Node* node) {
  if (!node->isVisible()) return;
  std::vector<Node*> children = node->getChildren();
  std::ranges::stable_sort(children, {}, &Node::getLocalZOrder);
  auto child = children.begin();
  for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) list(*child);
  toDraw_.emplace_back(node);
  for (; child != children.end(); ++child) list(*child);
}

}  // namespace engine
