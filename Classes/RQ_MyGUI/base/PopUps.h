#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

/// The pop-ups that live on the running scene under a fixed tag. Tags are shared across kinds of node (the alert and
/// the rules dialog share one), so every look-up checks the class: a node of another class under the same tag is
/// never taken for the pop-up, and each class sees, starts and stops only its own.
namespace kit {

/// The node of class T with `tag` on the running scene, or null.
template <class T>
T* findOnScene(int tag) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  return scene ? scene->getChildByTag<T>(tag) : nullptr;
}

/// The T already on the running scene under `tag`, else the one `make()` gives, added there with the tag at `z`.
/// Null when there is no running scene or `make` fails.
template <class T, class Make>
T* startOnScene(int tag, int z, Make make) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  if (T* open = scene->getChildByTag<T>(tag)) return open;
  T* made = make();
  if (made) scene->addChild(made, z, tag);
  return made;
}

/// Stops the actions of the T under `tag` on the running scene and removes it with clean-up; false when there
/// was none.
template <class T>
bool stopOnScene(int tag) {
  T* open = findOnScene<T>(tag);
  if (!open) return false;
  open->stopAllActions();
  open->removeFromParent(true);
  return true;
}

}  // namespace kit
