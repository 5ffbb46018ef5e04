/*
 * Plays both directions of the dialog animation through one helper, which picks the end scale and
 * the easing and runs the callback as the last action of a sequence on the panel.
 */
#include "rooms/hundred/PopIn.h"

#include "engine/action/Composite.h"
#include "engine/action/Ease.h"
#include "engine/action/Instant.h"
#include "engine/action/Looks.h"
#include "engine/scene/Node.h"

namespace hundred {
namespace {

void scaleThen(engine::Node* panel, bool grow, std::function<void()> then) {
  if (!panel) {
    then();
    return;
  }
  engine::ScaleTo* scale = engine::ScaleTo::create(kPopTime, grow ? 1 : 0);
  engine::FiniteTimeAction* eased = grow ? static_cast<engine::FiniteTimeAction*>(engine::EaseBackOut::create(scale))
                                         : engine::EaseBackIn::create(scale);
  // Growing must start from zero whatever scale the panel has; shrinking starts from its present
  // scale.
  if (grow) panel->setScale(0);
  // The callback belongs to the panel's action, so stopping the panel's actions beforehand also
  // drops the callback.
  panel->runAction(engine::Sequence::create(eased, engine::CallFunc::create(std::move(then))));
}

}  // namespace

void growIn(engine::Node* panel, std::function<void()> then) { scaleThen(panel, true, std::move(then)); }
void shrinkOut(engine::Node* panel, std::function<void()> then) { scaleThen(panel, false, std::move(then)); }

}  // namespace hundred
