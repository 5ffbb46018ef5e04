/*
 * Creates the shared touch level on first use and releases it on request.
 */
#include "RQ_MyGUI/base/Level.h"

namespace {
Level* instance = nullptr;
}

Level* Level::getInstance() {
  if (!instance) instance = new Level();
  return instance;
}

void Level::destroyInstance() {
  if (!instance) return;
  instance->release();
  instance = nullptr;
}
