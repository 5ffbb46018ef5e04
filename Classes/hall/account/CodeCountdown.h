#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// The wait on a code button after a code was sent: the button takes no touch for 59 s and its "tip" counts the
/// seconds down in place of its "label". The page and the two dialogs differ only in their look.
class CodeCountdown : public engine::Node {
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

  /// Starts the count on `button`, as a child of `owner`; a count already running on the owner ends first.
  static CodeCountdown* start(engine::Node* owner, engine::Widget* button, const Look& look);
  /// Ends the count of the owner, if one runs; the button stays as it is.
  static void stop(engine::Node* owner);
  /// The button as it is when no count runs.
  static void ready(engine::Widget* button, const Look& look);
  /// Seconds left on the owner's count, 0 when none runs.
  static int secondsLeft(engine::Node* owner);

  bool init() { return true; }

 private:
  void tick(float);
  void showTip();

  engine::Widget* button_ = nullptr;  // in the owner's tree, which outlives this child
  Look look_{};
  int seconds_ = 0;
};
