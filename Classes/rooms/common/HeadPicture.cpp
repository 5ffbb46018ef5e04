/*
 * Forwards to putNetAvatarInMiddle with one fixed tag for the avatars put in through here.
 */
#include "rooms/common/HeadPicture.h"

#include "RQ_MyGUI/RQ_NetAvatar.h"

namespace rooms {

namespace {
constexpr int kAvatarTag = 90;
}

void putAvatar(engine::Widget* head, int uid, const std::string& avatar, int sex, float size) {
  putNetAvatarInMiddle(head, uid, avatar, sex, size, kAvatarTag);
}

}  // namespace rooms
