#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "rooms/niuniu/NiuNiuFlow.h"

class RQ_NiuNiuDataManager;

/// The hand types of the NiuNiu table with the multiple the server pays for each: slides in from the left over
/// the running scene and out again at a touch anywhere; the back key removes it at once.
class RQ_NiuNiuCardType : public kit::ModalLayer {
 public:
  static constexpr int kTag = 2278;
  static constexpr int kZ = 100001;
  static constexpr int kLevel = 50;
  static constexpr const char* kLayout = "zjh_room/niuniu_cardtype_1.json";

  /// The panel on the running scene: the one up, else a new one, for the table of `variant`.
  static RQ_NiuNiuCardType* start(const niuniu::RoomVariant& variant = niuniu::kNiuNiu);
  static RQ_NiuNiuCardType* create(const niuniu::RoomVariant& variant);
  static void stop();

  using kit::ModalLayer::init;
  bool init(const niuniu::RoomVariant& variant);
  void goBack();
  void removeSelf() { close(); }
  /// The root's touch: a touch anywhere closes the panel.
  void touchCloseEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  /// Reports the touched widget's tag to the selector, then closes the panel; no widget is bound to it.
  void touchEvent(engine::Widget* sender, engine::Widget::TouchEventType type);
  void closeCallback() { stop(); }

 private:
  engine::Widget* body_ = nullptr;
};

/// The crazy-NiuNiu table's panel, with its own body and table.
class RQ_FKDNCardType {
 public:
  static RQ_NiuNiuCardType* start() { return RQ_NiuNiuCardType::start(niuniu::kCrazyNiuNiu); }
  static void stop() { RQ_NiuNiuCardType::stop(); }
};
