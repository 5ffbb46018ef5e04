#pragma once

#include <optional>
#include <string_view>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "engine/base/Callback.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"

namespace kit {

/// The base of the modal pop-ups: a layer showing one layout on its own widget layer, over a handler that claims
/// and swallows every touch that the dialog's widgets leave, so that nothing below can be touched while it is open.
/// It takes the back key while it is the topmost layer that wants it, closes, reports an int result to its
/// owner, and binds the layout's widgets by name. A dialog says only what is its own:
///
///     bool RQ_BankScene::init() {
///       if (!initModal(kLayout, kLevel)) return false;
///       onTap("save_btn", &RQ_BankScene::deposit);
///       return true;
///     }
///
/// A handler may close the dialog and go on using it: the node lives until the end of the frame.
class ModalLayer : public engine::Layer {
 public:
  /// The kit's own dialogs put their widgets at -301, in front of every screen.
  static constexpr int kKitWidgetLevel = 300;

  engine::Widget* root() const { return root_; }
  engine::WidgetLayer* widgetLayer() const { return widgets_; }

  /// Who hears the result; a later call replaces it. A dead target hears nothing.
  void setResultCallback(engine::Callback<void(int)> callback) { result_ = std::move(callback); }
  void setSelector(engine::Callback<void(int)> callback) { setResultCallback(std::move(callback)); }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    setResultCallback({target, method});
  }
  bool hasResultCallback() const { return static_cast<bool>(result_); }

  /// Removes the dialog at once, with its actions and timers; a second call does nothing.
  void close();
  /// Closes, then reports the result.
  void finish(int result);
  /// Reports the result and stays open.
  void report(int result);
  /// The hall windows' way out: the panel shrinks to nothing (ease back in, 0.2 s), then the dialog closes. Its
  /// widgets and the back key are dead meanwhile, and the screen below stays covered.
  void closeAnimated(engine::Node* panel = nullptr);
  bool isClosing() const { return closing_; }

  void onEnter() override;
  void onExit() override;
  void keyBackClicked() override;
  bool ccTouchBegan(engine::Touch*) override { return true; }

 protected:
  /// Sets the touch level to `level`, loads the layout and puts it on a widget layer of that level (its widgets at
  /// -(level + 1), swallowing); the dialog itself claims touches at -level. False when the layout cannot be read.
  bool initModal(std::string_view layout, int level);
  /// For pop-ups that leave the touch level as it is: the dialog claims touches at minus the level current when
  /// it enters the scene, its widgets sit on a layer of `widgetLevel`. The backdrop never goes before its own
  /// widgets: at a higher level it claims right behind them.
  bool initOverLevel(std::string_view layout, int widgetLevel = kKitWidgetLevel);
  /// The hall windows' way in: the panel grows from 0 to 1 (ease back out, 0.2 s).
  static void popIn(engine::Node* panel);
  /// Dims the screen below by the layout root's own background colour, at this opacity.
  void setBackdropOpacity(uint8_t opacity);

  /// The back key; by default the dialog closes.
  virtual void onBack() { close(); }

  // Binding, within the layout (or a panel of it: names repeat across panels).
  template <class W = engine::Widget>
  W* widget(std::string_view name) const {
    return kit::widget<W>(root_, name);
  }
  template <class W = engine::Widget>
  W* widget(engine::Node* within, std::string_view name) const {
    return kit::widget<W>(within, name);
  }
  /// Binds a tap on the widget named `name` to a member function of the dialog (taking nothing, or the widget).
  template <class B, class... A>
  engine::Widget* onTap(std::string_view name, void (B::*method)(A...), Click click = Click::Sound) {
    return kit::onTap(root_, name, static_cast<B*>(this), method, click);
  }
  template <class B, class... A>
  engine::Widget* onTap(engine::Node* within, std::string_view name, void (B::*method)(A...),
                        Click click = Click::Sound) {
    return kit::onTap(within, name, static_cast<B*>(this), method, click);
  }
  bool setText(std::string_view name, std::string_view text) { return kit::setText(root_, name, text); }
  bool setMoney(std::string_view name, int64_t amount) { return kit::setMoney(root_, name, amount); }

  /// Polls the slot of a request sent just before, on behalf of this dialog.
  template <class T>
  SlotPoller* poll(int code, void (T::*method)(const CCHttpPacket&), Busy busy = Busy::OnScene) {
    return SlotPoller::start(static_cast<T*>(this), code, method, busy);
  }

 private:
  bool build(std::string_view layout, int widgetLevel);

  engine::Widget* root_ = nullptr;  // kept by the widget layer
  engine::WidgetLayer* widgets_ = nullptr;
  std::optional<int> level_;  // none: the level current on entry
  int widgetLevel_ = 0;
  engine::Callback<void(int)> result_;
  bool closing_ = false;
};

}  // namespace kit
