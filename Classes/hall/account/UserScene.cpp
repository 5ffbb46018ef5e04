/*
 * Puts the user centre's window on the running scene and swaps the page behind its tabs. The tab
 * and close buttons share one handler, which tells them apart by the tags given in init. A tab's
 * tag goes to enterShop, which changes the button pictures, and on to initUser, which replaces the
 * page. The model's userCentreTab must be set before the window is created, because init opens the
 * tab it finds there; initUser writes the current tab back.
 */
#include "hall/account/UserScene.h"

#include "core/model/RQ_ZJHModel.h"
#include "engine/director/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "hall/account/SafeLayer.h"
#include "hall/account/UserInfo.h"
#include "hall/settings/HallWindowLevel.h"

namespace {

// Has to stay outside the tab range, 0 to 3, because touchEvent tests that range first and would
// take the close button for a tab.
constexpr int kCloseTag = 4;
constexpr int kLastTabTag = 3;
constexpr engine::Vec2 kLonelyTabAt{0, 241};

struct TabPictures {
  const char* profile;
  const char* security;
};
constexpr TabPictures kProfileChosen{"zjh_userscene/nn_gerenxingxi_select.png",
                                     "zjh_userscene/nn_account_unselect.png"};
constexpr TabPictures kSecurityChosen{"zjh_userscene/nn_gerenxingxi_unselect.png",
                                      "zjh_userscene/nn_account_select.png"};

}  // namespace

UserScene* UserScene::open(int tab) {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  RQ_ZJHModel::getInstance()->userCentreTab = tab;
  UserScene* window = create();
  if (window) running->addChild(window, kZ);
  return window;
}

UserScene* UserScene::create() { return engine::createWith<UserScene>(); }

engine::Scene* UserScene::scene() {
  engine::Scene* scene = engine::Scene::create();
  if (UserScene* window = create()) scene->addChild(window);
  return scene;
}

bool UserScene::init() {
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  lastTag_ = -1;
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  if (!initOverLevel(kLayout, kHallWindowLevel)) return false;
  // Raised only once the layout stands, so a window that could not be built does not leave the
  // flag set.
  model->userCentreOpen = true;
  kit::setBackdropOpacity(root(), kHallWindowBackdrop);
  panel_ = widget("bgView");
  if (engine::Widget* close = widget(panel_, "close")) close->setTag(kCloseTag);
  if (engine::Widget* profile = widget(panel_, "user_btn")) profile->setTag(kProfileTab);
  // Bound as silent because touchEvent plays the click itself, after it has dropped repeated taps.
  onTap(panel_, "close", &UserScene::touchEvent, kit::Click::Silent);
  onTap(panel_, "user_btn", &UserScene::touchEvent, kit::Click::Silent);
  if (engine::Widget* security = widget(panel_, "account_btn")) {
    if (model->accountSwitch == 1) {
      security->setTag(kSecurityTab);
      onTap(panel_, "account_btn", &UserScene::touchEvent, kit::Click::Silent);
    } else {
      security->setVisible(false);
      // With the security button hidden, the profile button moves to the place meant for a single
      // tab.
      if (engine::Widget* profile = widget(panel_, "user_btn")) profile->setPosition(kLonelyTabAt);
    }
  }
  enterShop(model->userCentreTab);
  popIn(panel_);
  return true;
}

void UserScene::onExit() {
  // However the window goes, by the back key or at the end of its closing.
  RQ_ZJHModel::getInstance()->userCentreOpen = false;
  ModalLayer::onExit();
}

void UserScene::touchEvent(engine::Widget* sender) {
  int tag = sender->getTag();
  // Drops a repeat of the last tap, so a second tap on close does not start the closing again.
  // Since init opens its tab without setting lastTag_, the first tap on the tab already shown
  // compares 0 with -1 and builds the page anew.
  if (tag == lastTag_) return;
  lastTag_ = tag;
  kit::playClick();
  if (tag >= kProfileTab && tag <= kLastTabTag) {
    enterShop(tag);
  } else if (tag == kCloseTag) {
    closeAnimated(panel_);
  }
}

void UserScene::enterShop(int tab) {
  tab_ = tab;
  // A tab other than 0 or 1, such as 2, keeps the button pictures as they are, and initUser then
  // leaves the page empty.
  const TabPictures* pictures = tab == kProfileTab ? &kProfileChosen : tab == kSecurityTab ? &kSecurityChosen : nullptr;
  if (pictures) {
    if (auto* profile = widget<engine::ImageView>(panel_, "user_btn")) profile->loadTexture(pictures->profile);
    if (auto* security = widget<engine::ImageView>(panel_, "account_btn")) security->loadTexture(pictures->security);
  }
  initUser(tab);
}

void UserScene::initUser(int tab) {
  engine::Widget* page = widget(panel_, "center_root");
  if (!page) return;
  // The old page is removed before the new one is made, so at most one page stands here and its
  // timers do not run on behind another tab.
  page->removeAllNodes();
  RQ_ZJHModel* model = RQ_ZJHModel::getInstance();
  if (tab == kProfileTab) {
    if (UserInfo* profile = UserInfo::create()) page->addNode(profile, 0, kProfileTab);
  } else if (tab == kSecurityTab) {
    if (SafeLayer* security = SafeLayer::create()) page->addNode(security, 0, kSecurityTab);
    model->setSelector(engine::Callback<void(int)>());
  }
  tab_ = tab;
  model->userCentreTab = tab;
}

void UserScene::onBack() { close(); }

void UserScene::alertCallback(int) { RQ_ZJHModel::restartGame(); }
