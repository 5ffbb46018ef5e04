/*
 * Both pads share one layout and one set of keys: a key tap changes typed_, and show writes it to
 * the field, which takes no touches itself. The confirm key calls the assure of the pad in use.
 * The search pad reads the number and opens the table loader; the invite pad reads the field's
 * text and sends an invitation over the loudspeaker connection.
 */
#include "rooms/common/FriendRoomKeypads.h"

#include <climits>
#include <cstdlib>

#include "RQ_MyGUI/Loading.h"
#include "RQ_MyGUI/MyToast.h"
#include "RQ_MyGUI/base/Bind.h"
#include "core/Screens.h"
#include "core/model/LoudspeakerCommands.h"
#include "core/model/ModelTransport.h"
#include "core/model/RQ_ZJHModel.h"
#include "core/model/RoomIds.h"
#include "core/util/Utils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"

namespace {

constexpr int kToastSeconds = 2;
constexpr int kInviteCommand = 8801;

RQ_ZJHModel* model() { return RQ_ZJHModel::getInstance(); }

}  // namespace

int64_t FriendRoomKeypad::withDigit(int64_t typed, int digit) {
  // Since typed never passes kLargest, the product fits easily in 64 bits. After 12,345,678,901 a
  // 5 would give 123,456,789,015, above the limit, so the key has no effect. Leading zeros vanish,
  // as 0 * 10 + 0 is 0.
  const int64_t next = typed * 10 + digit;
  return next <= kLargest ? next : typed;
}

bool FriendRoomKeypad::initKeypad() {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zjh_comm/niuniu_common.plist",
                                                                   "zjh_comm/niuniu_common.png");
  if (!initOverLevel(kLayout, kWidgetLevel)) return false;
  setBackdropOpacity(kit::kBackdropOpacity);
  engine::Widget* panel = widget("bgView");
  if (!panel) return false;
  onTap(panel, "close", &FriendRoomKeypad::closePad);
  for (int d = 0; d <= 9; ++d) {
    // The tag holds the digit, so one handler serves all ten keys.
    if (engine::Widget* key = onTap(panel, "key_" + std::to_string(d), &FriendRoomKeypad::touchDigit)) key->setTag(d);
  }
  onTap(panel, "key_jian", &FriendRoomKeypad::touchDelete);
  onTap(panel, "key_clear", &FriendRoomKeypad::touchClear);
  onTap(panel, "key_assure", &FriendRoomKeypad::assure);
  field_ = widget<engine::TextField>(widget(panel, "input_bg"), "input_text");
  // The number comes from the keys alone.
  if (field_) field_->setTouchEnabled(false);
  popIn(panel);
  return true;
}

void FriendRoomKeypad::onBack() {
  kit::playClick();
  Loading::stopLoading1();
  close();
}

void FriendRoomKeypad::touchDigit(engine::Widget* key) {
  typed_ = withDigit(typed_, key->getTag());
  show();
}

void FriendRoomKeypad::touchDelete() {
  // Integer division drops the last digit: 105 becomes 10. Deleting the only digit leaves 0, which
  // the field shows as "0".
  typed_ /= 10;
  show();
}

void FriendRoomKeypad::touchClear() {
  typed_ = 0;
  // Clearing empties the field instead of showing "0", so the placeholder can appear and the
  // invite pad sees an empty text.
  if (field_) field_->setString("");
}

void FriendRoomKeypad::show() {
  if (field_) field_->setString(std::to_string(typed_));
}

RQ_SearchRoomDialog* RQ_SearchRoomDialog::create() { return engine::createWith<RQ_SearchRoomDialog>(); }

bool RQ_SearchRoomDialog::init() { return initKeypad(); }

void RQ_SearchRoomDialog::assure() {
  // Room numbers are user ids: a number past 32 bits would be cut into another room's.
  if (typed() == 0 || typed() > INT_MAX) {
    MyToast::show("请输入正确的房间ID", kToastSeconds);
    return;
  }
  // The loader is given only the room type and venue, so the number must be in the model before it
  // opens.
  model()->inviteRoomId = static_cast<int>(typed());
  core::screens().openTableLoader(RoomType::FriendJoin, kFriendRoomVenue);
}

RQ_InviteFriendDialog* RQ_InviteFriendDialog::create() { return engine::createWith<RQ_InviteFriendDialog>(); }

bool RQ_InviteFriendDialog::init() {
  if (!initKeypad()) return false;
  setKeypadEnabled(false);
  // The layout is shared with the search pad, so the title, the confirm label and the placeholder
  // are replaced after it is read.
  if (auto* title = widget<engine::ImageView>(widget("titleBg"), "title")) {
    title->loadTexture("zjh_pk/friendPK_invite_title.png");
  }
  if (auto* assure = widget<engine::Button>("key_assure")) {
    if (auto* label = widget<engine::ImageView>(assure, "label")) label->loadTexture("zjh_pk/zjh_assure_invite.png");
  }
  if (field()) field()->setPlaceHolder("请输入玩家ID");
  return true;
}

void RQ_InviteFriendDialog::assure() {
  std::string text = field() ? field()->getString() : std::string();
  Utils::ltrim(Utils::rtrim(text));
  // strtoll stops at the largest long long when the number is too big, so an overlong text still
  // fails the range check below.
  const long long target = text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 10);
  // A user id past 32 bits would be cut into somebody else's.
  if (text.empty() || target > INT_MAX) {
    MyToast::show("请输入对方游戏ID", kToastSeconds);
    return;
  }
  RQ_ZJHModel* m = model();
  if (target == m->uid) {
    MyToast::show("不能邀请自己~", kToastSeconds);
    return;
  }
  Json::Value invitation(Json::objectValue);
  invitation["cmd"] = kInviteCommand;
  invitation["uid"] = m->uid;
  invitation["targetuid"] = static_cast<int>(target);
  invitation["minmoney"] = m->friendBaseBet;
  core::transport().sendLoudspeaker(invitation);
  closePad();
}
