/*
 * Shows one activity's picture and reports how the player left it. init raises the model's
 * activityPageOpen flag and registers the model for the result; a tap on the picture, the close
 * button and the back action then all end in leave, which lowers the flag and finishes.
 */
#include "services/activities/RQ_ActivityLayer.h"

#include "RQ_MyGUI/base/Bind.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/ui/ImageView.h"
#include "net/http/CCHttpAgent.h"
#include "services/social/Backdrop.h"

namespace {
constexpr int kZOrder = 0;
}  // namespace

RQ_ActivityLayer* RQ_ActivityLayer::startSettings() {
  return kit::startOnScene<RQ_ActivityLayer>(kTag, kZOrder, [] { return create(); });
}

RQ_ActivityLayer* RQ_ActivityLayer::create() { return engine::createWith<RQ_ActivityLayer>(); }

bool RQ_ActivityLayer::init() {
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  model->activityPageOpen = true;
  social::dimBackdrop(root(), kit::kDeepBackdropOpacity);
  root()->setTouchEnabled(true);
  // Registered before the buttons are bound, so no tap can finish the layer without the model
  // hearing of it.
  setResultCallback({model, &RQ_ZJHModel::showActivityCallback});
  auto* picture = widget<engine::ImageView>("bg");
  // The model fetched the picture before it asked for the pop-up; without it the banner stays empty.
  const std::string file = CCHttpAgent::getInstance()->getWebImagePath(model->currentActivityId);
  if (picture && !file.empty()) picture->loadTexture(file);
  onTap("bg", &RQ_ActivityLayer::touchPictureEvent);
  onTap(picture, "close", &RQ_ActivityLayer::touchCloseEvent);
  return true;
}

void RQ_ActivityLayer::touchPictureEvent() { leave(kTapped); }

void RQ_ActivityLayer::touchCloseEvent() { leave(kClosed); }

void RQ_ActivityLayer::onBack() { leave(kClosed); }

void RQ_ActivityLayer::leave(int result) {
  // Lowered before finish, so that whoever receives the result already finds the page marked as
  // closed.
  RQ_ZJHModel::getInstance()->activityPageOpen = false;
  finish(result);
}
