#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// Where one of the dialog's text setters puts its text.
struct DialogText;

/// A dialog drawn in code, in one of sixteen kinds: quit, shop and charge notices, update, share, fast start,
/// about, bankruptcy relief, pay success and the two tip frames. The caller fills the texts of the kinds that have
/// none of their own. It reports 1 from its confirm, 0 from its cancel and 3 from its close, each after it has
/// closed. It shares its tag with the common alert, but each finds only its own.
class RQ_AlertDialog : public engine::Layer {
 public:
  static constexpr int kTag = 3333;
  static constexpr int kZ = 100000;
  static constexpr int kLevel = 300;
  static constexpr int kFrameTag = 10;
  static constexpr int kBodyTag = 10;
  static constexpr int kTitleTag = 11;
  enum Result { kCancel = 0, kConfirm = 1, kClose = 3 };
  enum Kind {
    kQuit = 0,
    kShop = 1,
    kTip = 2,
    kPlainTip = 3,
    kUpdate = 4,
    kChargeTip = 5,
    kChargeTip2 = 6,
    kShare = 7,
    kFastStart = 8,
    kAbout = 12,
    kCharge = 13,
    kBankruptcy = 15,
    kChargeTip3 = 16,
    kPaySuccess = 17,
    kSmallTip = 18,
    kBigTip = 19,
  };

  /// The dialog already open under the tag, else one of the kind; the first two arguments are ignored.
  static RQ_AlertDialog* startRQ_AlertDialog(int, int, int kind);
  static void stopRQ_AlertDialog();

  using engine::Layer::init;
  bool init(int kind);
  void keyBackClicked() override;
  void removeSelf();
  template <class T, class B>
  void setSelector(T* target, void (B::*selector)(int)) {
    owner_ = {target, selector};
  }

  void okCallBack();
  void cancelCallBack();
  void close();
  void downOver() { touchBlocked_ = false; }

  bool ccTouchBegan(engine::Touch*) override { return true; }
  bool isTouchInside(engine::Touch* touch) const;
  void onEnter() override;
  void onExit() override;

  // The texts the caller puts on the frame.
  void setString(const std::string& text);
  void setBigDialogString(const std::string& text);
  void setTitle(const std::string& text);
  void setCZStr(const std::string& text);
  void setCZTip1Str(engine::Node* unused, const std::string& text, int ignored);
  void setCZTip2Str(int ignored, const std::string& text);
  void initUpdateStr(const std::string& title, const std::string& text);

  int kind() const { return kind_; }
  engine::Node* frame() const { return getChildByTag(kFrameTag); }

 private:
  void build(int kind);
  void buttonTapped(int tag);
  /// Puts a text on the frame under its tag, in place of the one there.
  void place(engine::Node* text, int tag);
  void placeText(const std::string& content, const DialogText& where);
  void report(int result);

  engine::Callback<void(int)> owner_;
  engine::Scene* scene_ = nullptr;
  int savedLevel_ = 0;
  engine::Vec2 centre_;
  int kind_ = -1;
  bool touchBlocked_ = false;
};
