/*
 * Hosts the layout of the switches at the hall windows' level and lets SwitchPanel wire them, with
 * the lobby's music as the one to bring back.
 */
#include "hall/settings/SetLayer.h"

#include "RQ_MyGUI/base/Bind.h"
#include "hall/settings/HallWindowLevel.h"
#include "hall/settings/SwitchPanel.h"

SetLayer* SetLayer::create() { return engine::createWith<SetLayer>(); }

bool SetLayer::init() {
  if (!Layer::init()) return false;
  root_ = kit::hostLayout(this, kLayout, kHallWindowLevel);
  if (!root_) return false;
  root_->setTouchEnabled(true);
  SwitchPanel::bind(this, root_, SwitchPanel::MusicBack::Lobby);
  return true;
}
