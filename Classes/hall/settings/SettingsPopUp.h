#pragma once

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/ModalLayer.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"

/// What the hall's settings window and the rooms' settings pop-up share, under the one tag that they never
/// share a scene with.
namespace settings {

/// Removes the pop-up of class T, and with it the busy indicator that a web page of it may have left.
template <class T>
void stopPopUp() {
  if (!kit::findOnScene<T>(T::kTag)) return;
  Loading::stopLoading1();
  kit::stopOnScene<T>(T::kTag);
}

/// The close button: the web page and its busy indicator go at once, the panel shrinks away.
inline void closePopUp(kit::ModalLayer* popUp, engine::Node* panel) {
  RQ_ZJHModel::getInstance()->removeWebPage();
  Loading::stopLoading1();
  popUp->closeAnimated(panel);
}

}  // namespace settings
