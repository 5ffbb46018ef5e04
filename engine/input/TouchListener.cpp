/*
 * Creates autoreleased listeners and ties them to an owner, remembering that one was set even
 * after it dies.
 */
#include "engine/input/TouchListener.h"

#include "engine/scene/Node.h"

namespace engine {

TouchListener* TouchListener::create() { return static_cast<TouchListener*>((new TouchListener)->autorelease()); }

void TouchListener::setOwner(Node* owner) {
  owner_ = owner;
  owned_ = owner != nullptr;
}

}  // namespace engine
