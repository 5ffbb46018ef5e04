// The hundred-player scene's red packet: it rocks on the table for the seconds the server gives, and the first tap
// asks for it.

#include "RQ_MyGUI/base/Bind.h"
#include "core/sound/RQ_Sound.h"
#include "engine/action/Composite.h"
#include "engine/action/Looks.h"
#include "rooms/hundred/HundredRoom.h"

namespace hundred {
namespace {

constexpr int kClickEffect = 40;
constexpr float kRock = 10;
constexpr float kRockTime = 0.1f;

}  // namespace

// The countdown `cd` is in seconds; showHongBao passes it straight to the scheduler.
void HundredRoom::handler_server_product_hongbao(engine::JsonView m) {
  showHongBao(static_cast<float>(m["cd"].asDouble()));
}

// A packet that arrives while one is on the table starts afresh: still, upright, touchable and
// open to a tap again. Without the widget nothing changes.
void HundredRoom::showHongBao(float seconds) {
  engine::Widget* packet = kit::widget(layout_, "hongbao");
  if (!packet) return;
  packet->stopAllActions();
  packet->setRotation(0);
  packet->setVisible(true);
  packet->setTouchEnabled(true);
  // RotateTo takes absolute angles: the first swing goes from 0 to -10 degrees, the later ones
  // cover 20 degrees in 0.1 s each.
  packet->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::RotateTo::create(kRockTime, -kRock), engine::RotateTo::create(kRockTime, kRock))));
  // Drops the earlier countdown, so that the new packet gets its full time.
  unschedule(&HundredRoom::hideHongBao);
  scheduleOnce(&HundredRoom::hideHongBao, seconds);
  redPacketTaken_ = false;
}

void HundredRoom::touchHongBaoEvent(engine::Widget*, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  RQ_Sound::playGameEffect(kClickEffect, 0);
  if (redPacketTaken_) return;
  // Set before the request goes out, so that further taps on this packet click but ask for
  // nothing.
  redPacketTaken_ = true;
  send(request(Msg::TapRedPacket));
}

void HundredRoom::hideHongBao(float) {
  redPacketTaken_ = true;
  engine::Widget* packet = kit::widget(layout_, "hongbao");
  if (!packet) return;
  packet->stopAllActions();
  packet->setRotation(0);
  packet->setVisible(false);
  packet->setTouchEnabled(false);
}

void HundredRoom::handler_server_get_hongbao_return(engine::JsonView m) {
  toast(m["alertStr"].asString(), 2);
  // The answer can come before the seconds run out, so the timer goes and the packet is hidden
  // here.
  unschedule(&HundredRoom::hideHongBao);
  hideHongBao(0);
}

}  // namespace hundred
