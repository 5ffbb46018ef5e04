/*
 * Lets a player pick one of four reasons and report another user to the API. The entry point
 * creates the layer and then hands it the user id; init() wires the buttons and marks the first
 * reason. Confirming sends the id and reason through the HTTP agent and polls for the reply, which
 * sent() turns into a toast.
 */
#include "rooms/common/RQ_RoomJuBaoLayer.h"

#include <string>

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "engine/action/Composite.h"
#include "engine/action/Instant.h"
#include "engine/scene/SpriteFrameCache.h"
#include "net/http/CCHttpAgent.h"
#include "net/http/CCHttpPacket.h"
#include "net/http/RequestCatalogue.h"

namespace {

// The index is the widget tag, the value of reason_ and, plus one, the number sent. Each name also
// begins its widgets' names, so index 2 owns ruma_btn and ruma_label and is sent as 3.
constexpr const char* kReasonNames[RQ_RoomJuBaoLayer::kReasons] = {"seqing", "zuobi", "ruma", "feifa"};
constexpr const char* kThanks = "感谢您的正义举动，您的举报我们将尽快核实～";
constexpr const char* kFailed = "举报失败，请重新尝试~";
constexpr float kPoll = 1.0f;
constexpr float kCloseAfterThanks = 1.0f;

}  // namespace

RQ_RoomJuBaoLayer* RQ_RoomJuBaoLayer::startRoomJuBaoLayer(int userId) {
  if (RQ_RoomJuBaoLayer* open = find()) return open;
  RQ_RoomJuBaoLayer* made = kit::startOnScene<RQ_RoomJuBaoLayer>(kTag, kZOrder, [] { return create(); });
  // Set only after create() has run init(), so init() still sees user id 0.
  if (made) made->userId_ = userId;
  return made;
}

RQ_RoomJuBaoLayer* RQ_RoomJuBaoLayer::find() { return kit::findOnScene<RQ_RoomJuBaoLayer>(kTag); }

void RQ_RoomJuBaoLayer::stopRoomJuBaoLayer() {
  if (RQ_RoomJuBaoLayer* open = find()) open->touchClose();
}

RQ_RoomJuBaoLayer* RQ_RoomJuBaoLayer::create() { return engine::createWith<RQ_RoomJuBaoLayer>(); }

bool RQ_RoomJuBaoLayer::init() {
  auto* frames = engine::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("zjh_comm/game_vip.plist", "zjh_comm/game_vip.png");
  frames->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist", "zjh_comm/niuniu_common.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  // Touches beside the panel are taken and do nothing.
  root()->setTouchEnabled(true);
  engine::Widget* panel = widget("bgView");
  onTap(panel, "close", &RQ_RoomJuBaoLayer::touchClose);
  onTap(panel, "assure", &RQ_RoomJuBaoLayer::touchAssure);
  for (int reason = 0; reason < kReasons; ++reason) {
    for (const char* suffix : {"_btn", "_label"}) {
      if (engine::Widget* w = onTap(panel, std::string(kReasonNames[reason]) + suffix, &RQ_RoomJuBaoLayer::touchReason))
        w->setTag(reason);
    }
  }
  select(0);
  popIn(panel);
  return true;
}

void RQ_RoomJuBaoLayer::select(int reason) {
  reason_ = reason;
  // Visits every reason, so the previous mark is hidden in the same pass that shows the new one.
  for (int r = 0; r < kReasons; ++r) {
    engine::Widget* button = widget(std::string(kReasonNames[r]) + "_btn");
    if (engine::Widget* mark = button ? widget(button, "select") : nullptr) mark->setVisible(r == reason);
  }
}

void RQ_RoomJuBaoLayer::touchReason(engine::Widget* w) { select(w->getTag()); }

void RQ_RoomJuBaoLayer::touchAssure() {
  if (isClosing()) return;
  // Without a user id there is nobody to report: the dialog closes and no request goes out.
  if (userId_ == 0) return touchClose();
  CCHttpAgent::getInstance()->doJuBaoPlayer(userId_, reason_ + 1);
  if (kit::SlotPoller* poller = poll(requests::kReport.code, &RQ_RoomJuBaoLayer::sent, kit::Busy::Keep))
    poller->every(kPoll);
}

void RQ_RoomJuBaoLayer::sent(const CCHttpPacket& reply) {
  if (reply.status == CCHttpPacket::kParsed || reply.status == CCHttpPacket::kFromCache) {
    if (!reply.resultIsOK()) return;
    MyToast::show(kThanks, 2);
    // The panel stays for one second after the thanks, then takes the same close as the button.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kCloseAfterThanks),
        engine::CallFunc::create(engine::Callback<void()>(this, [](RQ_RoomJuBaoLayer* self) { self->touchClose(); }))));
    return;
  }
  // The layer stays open with its reason still selected, so the player can confirm again.
  MyToast::show(kFailed, 1);
}
