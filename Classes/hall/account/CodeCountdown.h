#pragma once

#include "engine/ui/Widget.h"

/// The wait on a code button after a code was sent: the button takes no touch for 59 s and its "tip" counts the
/// seconds down in place of its "label". The page and the two dialogs differ only in their look; each ticks its
/// count from a timer of its own, every `kTick` seconds.
class CodeCountdown {
 public:
  struct Look {
    const char* format;  // the tip, with the seconds left
    const char* counting;
    const char* ready;
    engine::ImageSource source;
    int tipOpacity;        // set when the count starts, unless kKeepOpacity
    bool tipBackAtTheEnd;  // the tip shows the first count again once the button is ready
  };
  static constexpr int kSeconds = 59;
  static constexpr int kKeepOpacity = -1;
  static constexpr float kTick = 1.0f;

  CodeCountdown() = default;
  explicit CodeCountdown(const Look& look) : look_(look) {}

  /// Starts the count on `button`, in the owner's tree; a count already running ends first.
  void start(engine::Widget* button);
  /// One second less; false once the count has ended and the button is ready again.
  bool tick();
  /// Ends the count; the button stays as it is.
  void stop() { button_ = nullptr, seconds_ = 0; }
  /// The button as it is when no count runs.
  void ready(engine::Widget* button) const;
  /// 0 when no count runs.
  int secondsLeft() const { return seconds_; }

 private:
  void showTip() const;

  engine::Widget* button_ = nullptr;  // in the owner's tree, which outlives the owner's timer
  Look look_{};
  int seconds_ = 0;
};
