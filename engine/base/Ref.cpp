#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
// Never destroyed, so that what waits in it at exit is still reachable rather than lost.
std::vector<Ref*>& pending() {
  static auto* objects = new std::vector<Ref*>;
  return *objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::release() {
  assert(references_ > 0);
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

std::weak_ptr<const bool> Ref::liveness() const {
  if (!alive_) alive_ = std::make_shared<const bool>(true);
  return alive_;
}

void AutoreleasePool::add(Ref* object) { pending().push_back(object); }

void AutoreleasePool::drain() {
  std::vector<Ref*> objects;
  objects.swap(pending());
  for (Ref* object : objects) object->release();
}

std::size_t AutoreleasePool::size() { return pending().size(); }

}  // namespace engine
