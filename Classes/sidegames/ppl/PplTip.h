#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/action/Animate.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

/// The win marker on the table, if one shows.
extern engine::WeakRef<engine::Sprite> winPPLSp;

/// The PPL table's effects: the base bet and the bonuses, the column masks, results and win marker of the end
/// sequence, the totals, the waiting texts with their dots, chat bubbles, quick faces and the thrown magic faces.
class RQ_PPLTip : public engine::Node {
 public:
  static constexpr int kOwnTotalTag = 100, kOpponentTotalTag = 101, kWinTag = 105;
  static constexpr int kFaceTag = 1200, kBubbleTag = 100000, kBubbleLabelTag = 20000, kMagicTag = 1000;

  bool init(engine::Widget* layout);
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    result_ = {target, selector};
  }

  void updateBaseMoney(uint32_t money);
  void updateDouble(int a, int b, int c, int d, int e, int f, int g);
  void showMask(int column);
  void hideMask(int column);
  static std::string getCardType(int type);
  void showScore(int uid, int column, int type, int score);
  void hideScore(int column);
  void showEndScore(int score) { endScore_ = score; }
  void showTotalScore(int uid, int bonus, int total);
  void showWin(engine::Vec2 point);
  void hideWin();
  void reset();
  void showNext();
  void hideNext();
  void showAvait();
  void hideAvait();
  void updateNext(float dt);
  void updatePro(float dt);
  void showTalk(int uid, const std::string& text, engine::Vec2 point);
  void showFace(engine::Vec2 point, int faceid);
  void showBigFace(engine::Vec2 from, engine::Vec2 to, int fid, int sex);
  void removeCallBack() {}
  /// Bound to no widget.
  void touchBtnEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void talkCallback(engine::Node* node) { node->setVisible(false); }

 private:
  void setWaiting(bool players, bool on);
  void landTotal(engine::Node* label);
  /// Shows the waiting text for players or for the next round, with `dots` of its dots.
  void showWaitingText(bool players, int dots);
  static engine::Text* waitingPiece(engine::Text* box, const char* text);

  engine::Widget* layout_ = nullptr;
  engine::Callback<void(int)> result_;
  bool waitingPlayers_ = false;
  int playerDots_ = 0;
  bool waitingNext_ = false;
  int nextDots_ = 0;
  int endScore_ = 0;
  /// The pieces of the waiting texts, children of their box (for players, for the next round; the dots by their
  /// step, none for the first), and the whole line's width in pixels for each text and step, once measured.
  struct WaitingLine {
    std::array<engine::Text*, 2> words{};
    std::array<engine::Text*, 4> dots{};
    std::array<std::array<int, 4>, 2> widths{};
  } waitingLine_;
};
