#pragma once

#include "RQ_MyGUI/base/ModalLayer.h"
#include "engine/base/Callback.h"

namespace services {

/// The kit's modal pop-up with what the hall services add to it: a panel that shrinks away before an action runs,
/// and the list lock, which keeps the list views below from scrolling while the pop-up is up and is given back
/// however the pop-up goes, also with its scene.
class ServicePopUp : public kit::ModalLayer {
 public:
  void onExit() override;

  /// Who hears the pop-up's codes; a dead owner hears nothing.
  void setOwner(engine::Callback<void(int)> owner) { owner_ = std::move(owner); }

 protected:
  /// Tells the owner, and the pop-up stays.
  void report(int code) const {
    engine::Callback<void(int)> owner = owner_;
    owner(code);
  }
  /// Closes, then tells the owner, who may open the next pop-up.
  void closeAndReport(int code) {
    engine::Callback<void(int)> owner = owner_;
    close();
    owner(code);
  }
  /// Sets the model's list lock until the pop-up leaves the scene.
  void holdListLock();
  /// The panel shrinks to nothing (ease back in, 0.2 s), then `then` runs; the widgets are dead meanwhile.
  void shrinkThen(engine::Node* panel, engine::Callback<void()> then);
  template <class T, class B>
  void shrinkThen(engine::Node* panel, void (B::*then)()) {
    shrinkThen(panel, engine::Callback<void()>(static_cast<T*>(this), then));
  }

 private:
  engine::Callback<void(int)> owner_;
  bool holdsListLock_ = false;
};

}  // namespace services
