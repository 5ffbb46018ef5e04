#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

class RQ_NiuNiuDataManager;

/// What the NiuNiu table's panels share: the layout part they draw on, the table model they read, and the room's
/// selector that hears their codes.
class NiuNiuPanel : public engine::Node {
 public:
  void setSelector(engine::Callback<void(int)> selector) { selector_ = std::move(selector); }
  template <class T, class B>
  void setSelector(T* target, void (B::*method)(int)) {
    setSelector({target, method});
  }

 protected:
  /// Binds the layout part; its root takes no touches.
  bool bind(engine::Widget* layout, RQ_NiuNiuDataManager* data);
  void report(int code) {
    if (selector_) selector_(code);
  }
  engine::Widget* child(std::string_view name) const;
  /// `prefix` with the number appended: "player" 2 is "player2".
  engine::Widget* child(std::string_view prefix, int number) const;

  engine::Widget* layout_ = nullptr;
  RQ_NiuNiuDataManager* data_ = nullptr;

 private:
  engine::Callback<void(int)> selector_;
};

namespace niuniu {

inline bool isPosition(int pos) { return pos >= 0 && pos < 5; }
void show(engine::Widget* w, bool visible, bool touchable);
void show(engine::Widget* w, bool visible);

}  // namespace niuniu
