#include "rooms/common/HeadPicture.h"

#include "RQ_MyGUI/RQ_NetAvatar.h"

namespace rooms {

namespace {
constexpr int kAvatarTag = 90;
}

void putAvatar(engine::Widget* head, int uid, const std::string& avatar, int sex, float size) {
  if (!head) return;
  head->removeAllNodes();
  head->setOpacity(0);
  RQ_NetAvatar* picture = RQ_NetAvatar::create();
  picture->setAvatarByName(uid, avatar, sex, size);
  picture->setPosition(head->getContentSize().width / 2, head->getContentSize().height / 2);
  head->addNode(picture, 0, kAvatarTag);
}

}  // namespace rooms
