/*
 * Shows the invitation held in the model and keeps inviteDialogOpen true while the dialog is up.
 * Refusing only lowers the flag and closes; accepting first checks the banker states, then opens
 * the table loader, which finds the room through the model's inviteRoomId.
 */
#include "rooms/common/RQ_AssureInviteDialog.h"

#include <cstdio>

#include "RQ_MyGUI/MyToast.h"
#include "core/Screens.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr int kToastSeconds = 2;

}  // namespace

RQ_AssureInviteDialog* RQ_AssureInviteDialog::create() { return engine::createWith<RQ_AssureInviteDialog>(); }

bool RQ_AssureInviteDialog::init() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  setKeypadEnabled(false);
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  m->inviteDialogOpen = true;
  root()->setTouchEnabled(true);
  engine::Widget* panel = widget("bg");
  // The tap is silent because accept plays the click itself, and only once the banker checks have
  // passed.
  onTap(panel, "assure", &RQ_AssureInviteDialog::accept, kit::Click::Silent);
  onTap(panel, "cancel", &RQ_AssureInviteDialog::refuse);
  onTap(panel, "close", &RQ_AssureInviteDialog::refuse);
  char text[256];
  // snprintf cuts an overlong name to fit the buffer, and the text stays terminated.
  std::snprintf(text, sizeof text, "您接受 %s(ID:%d) 邀请您PK吗?", m->inviterName.c_str(), m->inviteRoomId);
  kit::setText(panel, "user", text);
  return true;
}

void RQ_AssureInviteDialog::onExit() {
  // Covers removals that go through neither button, so the flag does not stay true after the
  // dialog is gone.
  RQ_ZJHModel::getInstance()->inviteDialogOpen = false;
  kit::ModalLayer::onExit();
}

void RQ_AssureInviteDialog::refuse() {
  RQ_ZJHModel::getInstance()->inviteDialogOpen = false;
  close();
}

void RQ_AssureInviteDialog::accept() {
  RQ_ZJHModel* m = RQ_ZJHModel::getInstance();
  if (m->inBankerList) {
    MyToast::show("你正在申请上庄中~", kToastSeconds);
    return;
  }
  if (m->isBanker) {
    MyToast::show("你正在上庄中~", kToastSeconds);
    return;
  }
  kit::playClick();
  m->inviteDialogOpen = false;
  close();
  core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
}
