#pragma once

#include <string_view>

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/DigitPad.h"
#include "RQ_MyGUI/base/SlotPoller.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "services/bank/MoneyInput.h"

namespace engine {
class TextField;
}

namespace bank {

/// A page that a window shows inside itself: one layout on its own widget layer, anchored at its lower left corner
/// and taking no touches but its widgets', with the binding and polling that its dialogs have.
class LayoutPage : public engine::Layer {
 public:
  static constexpr int kLevel = 50;

  engine::Widget* root() const { return root_; }

  /// Asks the platform's digit pad for the field named `name` under `within`, whose keys then go to it by `rule`.
  /// No control of the pages opens the pad: a platform that has one offers it.
  void openDigitPad(engine::Widget* within, std::string_view name, const kit::PadRule& rule);
  /// A key of the digit pad, into the field it was opened for.
  void digitPadKey(int key);

 protected:
  /// Loads the layout onto a widget layer of level 50; false when it cannot be read.
  bool initPage(std::string_view layout);

  template <class W = engine::Widget>
  W* widget(std::string_view name) const {
    return kit::widget<W>(root_, name);
  }
  template <class B, class... A>
  engine::Widget* onTap(std::string_view name, void (B::*method)(A...)) {
    return kit::onTap(root_, name, static_cast<B*>(this), method);
  }
  /// The text of the field named `name` under `within`.
  static std::string fieldText(engine::Node* within, std::string_view name);
  /// Polls the slot of a request sent just before, every `seconds`; the page's own busy indicator goes with it.
  template <class T>
  void poll(int code, void (T::*method)(const CCHttpPacket&), float seconds) {
    if (kit::SlotPoller* poller = kit::SlotPoller::start(static_cast<T*>(this), code, method, kit::Busy::OnOwner)) {
      if (seconds > 0) poller->every(seconds);
    }
  }

 private:
  engine::Widget* root_ = nullptr;
  engine::TextField* padField_ = nullptr;  // under the page's root
  kit::PadRule padRule_;
};

}  // namespace bank
