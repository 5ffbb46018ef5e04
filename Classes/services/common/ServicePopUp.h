#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/base/Callback.h"

namespace services {

/// The kit's modal pop-up with what the hall services add to it: a panel that shrinks away before an action runs,
/// and the list lock, which keeps the list views below from scrolling while the pop-up is up and is given back
/// however the pop-up goes, also with its scene. Its owner is the kit's result callback: `report` tells him and
/// the pop-up stays, `finish` closes and then tells him.
class ServicePopUp : public kit::ModalLayer {
 public:
  void onExit() override;

 protected:
  /// Sets the model's list lock until the pop-up leaves the scene.
  void holdListLock();
  /// The panel shrinks to nothing (ease back in, 0.2 s), then `then` runs; the widgets are dead meanwhile.
  void shrinkThen(engine::Node* panel, engine::Callback<void()> then);
  template <class T, class B>
  void shrinkThen(engine::Node* panel, void (B::*then)()) {
    shrinkThen(panel, engine::Callback<void()>(static_cast<T*>(this), then));
  }

 private:
  bool holdsListLock_ = false;
};

}  // namespace services
