#pragma once

#include "engine/base/Ref.h"

/// Keeps the background music off for 5 s after each return from the background, and holds the model's resumed
/// flag up meanwhile. Its timer is off-scene, so it runs whatever scene is shown. Main thread only.
class PauseTimer : public engine::Ref {
 public:
  /// Made on first use; lives for the process.
  static PauseTimer* getInstance();
  static void destroyInstance();

  /// Raises the resumed flag and starts the 5 s wait.
  void startScheduler();
  /// The end of the wait: lowers the flag and, when music is on, resumes the background music. Runs once per start.
  void setPause(float dt);
  /// Lowers the flag and cancels a wait that is still running.
  void stopScheduler();

 protected:
  PauseTimer() = default;
  ~PauseTimer() override;
};
