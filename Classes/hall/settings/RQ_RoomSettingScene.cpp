/*
 * Shows a small window of switches over the running scene, leaving the switches to SwitchPanel and
 * the closing to the shared settings helpers. The close button hands this very instance and its
 * panel to closePopUp(), while the back key goes through stopSettings(), which names only the
 * type.
 */
#include "hall/settings/RQ_RoomSettingScene.h"

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/base/PopUps.h"
#include "core/model/RQ_ZJHModel.h"
#include "engine/scene/SpriteFrameCache.h"
#include "hall/account/UserScene.h"
#include "hall/settings/HallWindowLevel.h"
#include "hall/settings/SettingsPopUp.h"
#include "hall/settings/SwitchPanel.h"

namespace {
constexpr int kPopUpZ = 0;
}

RQ_RoomSettingScene* RQ_RoomSettingScene::startSettings() {
  return kit::startOnScene<RQ_RoomSettingScene>(kTag, kPopUpZ, [] { return create(); });
}

void RQ_RoomSettingScene::stopSettings() { settings::stopPopUp<RQ_RoomSettingScene>(); }

RQ_RoomSettingScene* RQ_RoomSettingScene::create() { return engine::createWith<RQ_RoomSettingScene>(); }

bool RQ_RoomSettingScene::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
  // root() and widget() are used only after this has succeeded, since they work on the layout it
  // loads.
  if (!initOverLevel(kLayout, kHallWindowLevel)) return false;
  kit::setBackdropOpacity(root(), kHallWindowBackdrop);
  panel_ = widget("bgView");
  onTap(panel_, "close", &RQ_RoomSettingScene::touchCloseEvent);
  SwitchPanel::bind(this, panel_, SwitchPanel::MusicBack::Room);
  popIn(panel_);
  return true;
}

void RQ_RoomSettingScene::touchCloseEvent() { settings::closePopUp(this, panel_); }

void RQ_RoomSettingScene::touchAccountEvent() {
  // No tap binding leads here, so the click is played by hand.
  kit::playClick();
  stopSettings();
  UserScene::open(UserScene::kProfileTab);
}
