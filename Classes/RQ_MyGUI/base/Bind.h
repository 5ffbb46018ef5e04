#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {
class WidgetLayer;
}

/// Binding a layout's widgets to the screen that shows it. Names repeat across a layout ("title", "close"), so
/// every look-up is scoped to a subtree: the dialog's root, or a panel within it.
namespace kit {

/// The click of buttons, played before a button acts.
void playClick();

enum class Click { Sound, Silent };

/// The widget of class W named `name` under `within` (itself included); null, recorded as missing, when there is
/// none of that class.
template <class W = engine::Widget>
W* widget(engine::Node* within, std::string_view name) {
  return within ? engine::seekWidgetByName<W>(within, name) : nullptr;
}

/// Makes the widget touchable and calls `method` on `target` when a touch ends on it, after the click. Replaces
/// any earlier listener. Returns the widget; null in, null out.
template <class T, class B>
engine::Widget* onTap(engine::Widget* w, T* target, void (B::*method)(), Click click = Click::Sound) {
  if (!w) return nullptr;
  w->setTouchEnabled(true);
  w->addTouchEventListener({target, [method, click](T* t, engine::Widget*, engine::Widget::TouchEventType type) {
                              if (type != engine::Widget::TouchEventType::Ended) return;
                              if (click == Click::Sound) playClick();
                              (static_cast<B*>(t)->*method)();
                            }});
  return w;
}

/// The same for handlers that need to know which widget was tapped (rows cloned from one template).
template <class T, class B>
engine::Widget* onTap(engine::Widget* w, T* target, void (B::*method)(engine::Widget*), Click click = Click::Sound) {
  if (!w) return nullptr;
  w->setTouchEnabled(true);
  w->addTouchEventListener({target, [method, click](T* t, engine::Widget* sender, engine::Widget::TouchEventType type) {
                              if (type != engine::Widget::TouchEventType::Ended) return;
                              if (click == Click::Sound) playClick();
                              (static_cast<B*>(t)->*method)(sender);
                            }});
  return w;
}

template <class T, class Method>
engine::Widget* onTap(engine::Node* within, std::string_view name, T* target, Method method,
                      Click click = Click::Sound) {
  return onTap(widget(within, name), target, method, click);
}

/// Sets the text of whatever text the widget shows: a label, a bitmap or atlas label, a text field or a button's
/// title. False when there is no such widget.
bool setText(engine::Widget* w, std::string_view text);
bool setText(engine::Node* within, std::string_view name, std::string_view text);

/// Swaps the picture that the widget shows for the file: all three of a button's, or a picture widget's own.
/// Nothing for another kind of widget.
void setPicture(engine::Widget* w, const std::string& file);

/// Reads a layout and puts it on a new widget layer of `level` (its widgets at -(level + 1), swallowing) that is
/// added to `host`: how dialogs and the pages inside a window show their layouts. The layout's root, or null when
/// the file cannot be read; `layer`, when given, gets the widget layer.
engine::Widget* hostLayout(engine::Node* host, std::string_view layout, int level,
                           engine::WidgetLayer** layer = nullptr);

/// The dim behind most dialogs, and the deeper one of a few hall windows.
inline constexpr uint8_t kBackdropOpacity = 150;
inline constexpr uint8_t kDeepBackdropOpacity = 191;

/// The opacity of the colour behind a layout's root panel, the dim over the screen below; nothing for a root that
/// is no panel.
void setBackdropOpacity(engine::Widget* root, uint8_t opacity);

/// Money as the labels show it: "9999", "1.25万", "3亿", "-2.40万".
std::string moneyText(int64_t amount);
/// A win or a loss with its sign and every digit: "+500", "-9223372036854775808".
std::string signedAmountText(int64_t amount);
bool setMoney(engine::Node* within, std::string_view name, int64_t amount);

}  // namespace kit
