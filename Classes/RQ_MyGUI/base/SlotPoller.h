#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

class CCHttpPacket;

namespace kit {

/// Which busy indicator a finished poll takes down.
enum class Busy {
  OnScene,  // the one on the running scene
  OnOwner,  // the one on the owner of the poll
  Keep,     // none: the caller goes on with another request
};

/// Waits for the reply of one API request on behalf of a screen: it looks at the request's result slot every frame
/// and, once the slot is no longer waiting, takes the busy indicator down, removes itself and calls back once with
/// a copy of the slot, so that a callback that sends the request again reads its own reply later. It is a child of
/// its owner: it polls while the owner is in the scene and dies with it, so a closed screen hears nothing.
class SlotPoller : public engine::Node {
 public:
  using Done = engine::Callback<void(const CCHttpPacket&)>;

  /// Start it just after sending the request. One poller per owner and code: polling a code again replaces the
  /// first. Null for a code without a slot.
  static SlotPoller* start(engine::Node* owner, int code, Done done, Busy busy = Busy::OnScene);
  template <class T, class B>
  static SlotPoller* start(T* owner, int code, void (B::*method)(const CCHttpPacket&), Busy busy = Busy::OnScene) {
    return start(owner, code, Done(owner, method), busy);
  }
  /// Drops the owner's poll of the code, if any; the indicator stays.
  static void cancel(engine::Node* owner, int code);
  static SlotPoller* find(engine::Node* owner, int code);

  /// Every status but waiting: a transport failure, a reply that is not JSON, a parsed or a cached one.
  static bool isFinal(int status);
  /// A reply that was read (fresh or from a cache) and says ret 0.
  static bool succeeded(const CCHttpPacket& reply);

  /// Looks at the slot every `seconds` in place of every frame.
  SlotPoller* every(float seconds);

  int code() const { return getTag(); }
  bool init() { return true; }
  void update(float dt) override;

 private:
  void tick(float dt) { update(dt); }

  Done done_;
  Busy busy_ = Busy::OnScene;
};

}  // namespace kit
