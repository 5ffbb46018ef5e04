#pragma once

#include "engine/base/Ref.h"

/// The current touch level: one number for the whole process. A screen or dialog sets it when it is built, and what
/// is built after it registers its touches at priorities derived from it, so that the later is served first. There
/// is no stack: closing a dialog leaves the level as the last one set it.
class Level : public engine::Ref {
 public:
  /// Made at level 0 on first use.
  static Level* getInstance();
  /// The next `getInstance` starts again at 0.
  static void destroyInstance();

  void setLevel(int level) { level_ = level; }
  int getLevel() const { return level_; }

 private:
  Level() = default;
  int level_ = 0;
};
