/*
 * Lays two tappable pictures and a notice over the whole window, and turns a tap into either a
 * platform login request or the way to the hall. The guest tap runs close() at once. The Wi-Fi tap
 * only sends its request and leaves the layer standing, so close() has to be called from outside
 * afterwards.
 */
#include "hall/login/RQ_WifiKeyLoad.h"

#include "RQ_MyGUI/base/Bind.h"
#include "core/bridge/AppInfo.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "hall/login/real_certif.h"

namespace {

constexpr float kNoticeBottom = 20;

engine::ImageView* image(const char* name, const char* path, engine::Vec2 at) {
  engine::ImageView* view = engine::ImageView::create(path);
  view->setName(name);
  view->setPosition(at);
  return view;
}

}  // namespace

RQ_WifiKeyLoad* RQ_WifiKeyLoad::create() { return engine::createWith<RQ_WifiKeyLoad>(); }

bool RQ_WifiKeyLoad::init() {
  if (!Layer::init()) return false;
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  engine::Widget* root = engine::Layout::create();
  root->setContentSize(win);
  addWidgets(root);

  engine::ImageView* guest = image("guest_login", "game_load/guest_login.png", {765, 120});
  engine::ImageView* wifi = image("wifi_login", "game_load/wifi_login.png", {500, 120});
  wifi->addChild(image("tips", "game_load/tips.png", {0, 50}));
  engine::ImageView* notice = image("zhonggao", "game_load/zhonggao.png", {0, 0});
  // The height is known only once the picture exists, so the place is set after image(). Half the
  // height lifts a centre-placed picture until its lower edge is at kNoticeBottom: 60 high gives y
  // = 20 + 30 = 50.
  notice->setPosition({win.width / 2, kNoticeBottom + notice->getContentSize().height / 2});
  for (engine::ImageView* view : {guest, wifi, notice}) root->addChild(view);
  kit::onTap(guest, this, &RQ_WifiKeyLoad::guestTapped, kit::Click::Silent);
  kit::onTap(wifi, this, &RQ_WifiKeyLoad::wifiTapped, kit::Click::Silent);
  return true;
}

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
  // The forms are asked before this, because the removal may release the layer: after it only the
  // local flag and a static call are used.
  removeFromParent();
  if (!formMustBePassed) RQ_ZJHModel::replaceSceneToHall();
}
