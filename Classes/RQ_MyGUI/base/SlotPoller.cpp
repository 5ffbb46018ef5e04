/*
 * Watches one request's result slot from a child node of the screen that asked, tagged with the
 * request code. `start` attaches the poller, `update` looks at the slot until it is final, then
 * detaches the poller and delivers the reply.
 */
#include "RQ_MyGUI/base/SlotPoller.h"

#include "RQ_MyGUI/Loading.h"
#include "engine/base/Log.h"
#include "net/http/CCHttpAgent.h"

namespace kit {

SlotPoller* SlotPoller::start(engine::Node* owner, int code, Done done, Busy busy) {
  if (!owner) return nullptr;
  if (!CCHttpAgent::getInstance()->packetOf(code)) {
    engine::logf("no result slot for request %d", code);
    return nullptr;
  }
  // Without this, two pollers would share the tag and both would call back.
  cancel(owner, code);
  auto* poller = engine::createWith<SlotPoller>();
  poller->done_ = std::move(done);
  poller->busy_ = busy;
  owner->addChild(poller, 0, code);
  poller->scheduleUpdate();
  return poller;
}

void SlotPoller::cancel(engine::Node* owner, int code) {
  if (SlotPoller* poller = find(owner, code)) poller->removeFromParent(true);
}

SlotPoller* SlotPoller::find(engine::Node* owner, int code) {
  return owner ? owner->getChildByTag<SlotPoller>(code) : nullptr;
}

SlotPoller* SlotPoller::every(float seconds) {
  // The per-frame update has to stop, or it would go on looking at the slot between ticks.
  unscheduleUpdate();
  schedule(&SlotPoller::tick, seconds);
  return this;
}

bool SlotPoller::isFinal(int status) { return status != CCHttpPacket::kWaiting; }

bool SlotPoller::succeeded(const CCHttpPacket& reply) {
  bool read = reply.status == CCHttpPacket::kParsed || reply.status == CCHttpPacket::kFromCache;
  return read && reply.resultIsOK();
}

void SlotPoller::update(float) {
  const CCHttpPacket* slot = CCHttpAgent::getInstance()->packetOf(code());
  if (!slot || !isFinal(slot->status)) return;
  CCHttpPacket reply = *slot;
  // Owner and callback are taken out first, because removal may destroy this poller; after it only
  // locals are used.
  engine::Node* owner = getParent();
  Done done = std::move(done_);
  // Either timer may be the one running, so both are stopped.
  unscheduleUpdate();
  unschedule(&SlotPoller::tick);
  if (busy_ == Busy::OnScene) Loading::stopLoading1();
  if (busy_ == Busy::OnOwner) Loading::stopLoading(owner);
  // Removed before the call, so that the callback may poll the same code again.
  removeFromParent(true);
  done(reply);
}

}  // namespace kit
