#include "hall/login/RQ_WifiKeyLoad.h"

#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/RQ_CommAlert.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetLayer.h"
#include "hall/login/real_certif.h"

namespace {

constexpr int kWidgetLevel = 50;
constexpr int kInertTouchPriority = -256;
constexpr int kConfirm = 1;

template <class T>
engine::ImageView* image(const char* path, engine::Vec2 at, T* target, void (T::*onEnd)()) {
  engine::ImageView* view = engine::ImageView::create(path);
  view->setPosition(at);
  if (onEnd) {
    view->setTouchEnabled(true);
    view->addTouchEventListener({target, [onEnd](T* t, engine::Widget*, engine::Widget::TouchEventType type) {
                                   if (type == engine::Widget::TouchEventType::Ended) (t->*onEnd)();
                                 }});
  }
  return view;
}

}  // namespace

RQ_WifiKeyLoad* RQ_WifiKeyLoad::create() { return engine::createWith<RQ_WifiKeyLoad>(); }

bool RQ_WifiKeyLoad::init() {
  if (!Layer::init()) return false;
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  engine::WidgetLayer* widgets = engine::WidgetLayer::create(kWidgetLevel, true, true);
  engine::Widget* root = engine::Layout::create();
  root->setContentSize(win);
  widgets->addWidget(root);
  addChild(widgets);

  engine::ImageView* guest = image("game_load/guest_login.png", {765, 120}, this, &RQ_WifiKeyLoad::guestTapped);
  guest->setName("guest_login");
  root->addChild(guest);
  engine::ImageView* wifi = image("game_load/wifi_login.png", {500, 120}, this, &RQ_WifiKeyLoad::wifiTapped);
  wifi->setName("wifi_login");
  root->addChild(wifi);
  void (RQ_WifiKeyLoad::*none)() = nullptr;
  engine::ImageView* tips = image("game_load/tips.png", {0, 50}, this, none);
  wifi->addChild(tips);
  engine::ImageView* notice = image("game_load/zhonggao.png", {0, 0}, this, none);
  notice->setPosition({win.width / 2, 20 + notice->getContentSize().height / 2});
  root->addChild(notice);
  return true;
}

void RQ_WifiKeyLoad::onEnter() {
  Layer::onEnter();
  setKeypadEnabled(true);
  registerTouches(kInertTouchPriority, false);
}

void RQ_WifiKeyLoad::onExit() {
  setKeypadEnabled(false);
  unregisterTouches();
  Layer::onExit();
}

void RQ_WifiKeyLoad::guestTapped() { close(); }

// The Java side ends the outside login with notice 105, which closes this choice.
void RQ_WifiKeyLoad::wifiTapped() { AppInfo::requestThirdLogin(kWifiLogin); }

void RQ_WifiKeyLoad::close() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Both sit under the same tag; the form may be the one the look-up finds, so every child is asked.
  bool formMustBePassed = false;
  if (scene) {
    for (engine::Node* child : scene->getChildren()) {
      auto* form = dynamic_cast<real_certif*>(child);
      if (form && form->mustBePassed()) formMustBePassed = true;
    }
  }
  removeFromParent();
  if (!formMustBePassed) RQ_ZJHModel::replaceSceneToHall();
}

void RQ_WifiKeyLoad::keyBackClicked() {
  if (RQ_CommAlert* alert = RQ_CommAlert::start(2, 0)) {
    alert->setContent("真的要退出游戏吗？", 28);
    alert->setSelector(this, &RQ_WifiKeyLoad::quitCallback);
  }
}

void RQ_WifiKeyLoad::quitCallback(int code) {
  RQ_ZJHModel::getInstance()->alertOpen = false;
  if (code != kConfirm) return;
  AppInfo::logout();
  engine::Director::getInstance()->end();
}
