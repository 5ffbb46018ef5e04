/*
 * Actions that do their whole work in one update and ignore the progress value: calling a
 * function, or changing a node's visibility, parent, position or mirroring. The factories store
 * what the update needs, and the update applies it to target_. The CallFunc factories all end in
 * the one that takes a std::function with a node, so a single stored form serves every kind of
 * call.
 */
#include "engine/action/Instant.h"

#include "engine/action/ActionTargets.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(Callback<void()> callback) {
  // Naming the std::function type selects the overload that stores the call.
  return create(std::function<void(Node*)>([callback](Node*) { callback(); }));
}

CallFunc* CallFunc::create(Callback<void(Node*)> callback) {
  return create(std::function<void(Node*)>([callback](Node* node) { callback(node); }));
}

CallFunc* CallFunc::create(std::function<void()> function) {
  return create(std::function<void(Node*)>([function = std::move(function)](Node*) {
    // The wrapper itself is never empty, so the test of call_ in update cannot notice an empty
    // function in here; calling one would throw.
    if (function) function();
  }));
}

CallFunc* CallFunc::create(std::function<void(Node*)> function) {
  auto* call = new CallFunc;
  call->call_ = std::move(function);
  return autoreleased(call);
}

CallFunc* CallFunc::clone() const { return create(call_); }

void CallFunc::update(float) {
  if (!call_) return;
  // The call may drop the last hold on this action or remove the node; both stay until it returns.
  auto call = call_;
  RefPtr<Action> self(this);
  RefPtr<Node> node(target_);
  call(node.get());
}

Show* Show::create() { return autoreleased(new Show); }
InstantAction* Show::reverse() const { return Hide::create(); }
void Show::update(float) { target_->setVisible(true); }

Hide* Hide::create() { return autoreleased(new Hide); }
void Hide::update(float) { target_->setVisible(false); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility); }
void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* remove = new RemoveSelf;
  remove->cleanup_ = cleanup;
  return autoreleased(remove);
}

// Nothing of this action is read after the call, since the removal may end the run it belongs to.
void RemoveSelf::update(float) { target_->removeFromParent(cleanup_); }

Place* Place::create(Vec2 position) {
  auto* place = new Place;
  place->position_ = position;
  return autoreleased(place);
}

void Place::update(float) { target_->setPosition(position_); }

FlipX* FlipX::create(bool flipped) {
  auto* flip = new FlipX;
  flip->flipped_ = flipped;
  return autoreleased(flip);
}

void FlipX::update(float) {
  // Nodes that are not Flippable are left as they are.
  if (auto* flippable = dynamic_cast<Flippable*>(target_)) flippable->setFlippedX(flipped_);
}

FlipY* FlipY::create(bool flipped) {
  auto* flip = new FlipY;
  flip->flipped_ = flipped;
  return autoreleased(flip);
}

void FlipY::update(float) {
  if (auto* flippable = dynamic_cast<Flippable*>(target_)) flippable->setFlippedY(flipped_);
}

}  // namespace engine
