#pragma once

#include <deque>
#include <string>

#include "core/model/MSGDATA.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

/// What sets one room's chat strip apart: which seats' lines are red and white, whether the heights under the
/// loudspeaker bar are skipped, and whether the strip hides while the switch is off.
struct ChatStripRules {
  int redSeat = 9;    // the banker
  int whiteSeat = 8;  // the players without a seat
  bool skipsBar = true;
  bool hidesWhenOff = true;
  bool showsAtStart = false;  // the strip is shown from the start, not only with its first line
  bool logsLines = true;      // each line queued and started is logged
};

/// The room's chat lines as bullet chat over the upper part of the table: a queue of copies, at most one line
/// started a second, each crossing from right to left in 12 s. The model's bullet-chat switch turns it on and off.
class RQ_AllKillChat : public engine::Node {
 public:
  static RQ_AllKillChat* create(engine::Widget* layout, ChatStripRules rules = {});
  bool init(engine::Widget* layout, ChatStripRules rules);

  void startTalk(const MSGDATA& message);
  void updateInfo111(float dt);
  std::size_t queued() const { return queue_.size(); }

  /// The height of a line from a random number: the upper band of the table, clear of the loudspeaker bar.
  static int lineHeight(unsigned random, bool skipsBar);

  // Kept with the strip though the room sets no selector and no widget is bound to the listener.
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void exitCallback(int code) {
    if (selector_) selector_(code);
  }
  void hideBg() { layout_->setVisible(false); }
  /// A line that has crossed goes.
  static void endMove(engine::Node* line) { line->removeFromParent(); }

 private:
  void exeTalk();

  engine::Widget* layout_ = nullptr;
  ChatStripRules rules_;
  engine::Callback<void(int)> selector_;
  std::deque<MSGDATA> queue_;
};

/// The dragon-tiger room's chat strip: the same in every step, its seats numbered as the bull room's.
class RQ_LhdChat : public RQ_AllKillChat {
 public:
  static RQ_LhdChat* create(engine::Widget* layout) { return engine::createWith<RQ_LhdChat>(layout, ChatStripRules{}); }
};
