#pragma once

#include <string>

#include "engine/scene/Scene.h"

/// What `MyToast::show` hands to the toast it builds; both keep their last values.
extern std::string toastTitle;
extern int toastDelayTime;

/// A short text over everything, in a panel at the window's centre, for a number of seconds. One at a time: a toast
/// asked for while one shows is dropped, not queued. It takes no touches.
class MyToast : public engine::Layer {
 public:
  static constexpr int kTag = 555555;
  static constexpr int kZ = 3333333;
  static constexpr int kColumns = 30;

  static void show(std::string text, int seconds);
  /// Removes the toast now, if one shows.
  static void clean();
  /// The toast's own end; removes the toast of the running scene whatever node it is given.
  static void removeToast(engine::Node* node);
  static void stop() {}

  static std::string insertChangeLine(const std::string& text, int columns);
  static int getBytesOfWord(unsigned char first);

  bool init() override;
};
